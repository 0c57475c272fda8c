/*
 * Delays styling a tree until its model announces the first row insertion, then applies one fixed
 * sheet to the view.
 */
#include "ui/TreeStyleSheet.h"

#include <QAbstractItemModel>
#include <QTreeWidget>

namespace tree_style_sheet {
namespace {

QString text()
{
    return QStringLiteral(
        "QTreeView {\n"
        "    show-decoration-selected: 1;\n"
        "}\n"
        "QTreeView::item {\n"
        "    border: 1px solid #d9d9d9;\n"
        "}\n"
        "QTreeView::item:hover {\n"
        "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7effd, stop: 1 #cbdaf1);\n"
        "    border: 1px solid #bfcde4;\n"
        "}\n"
        "QTreeView::item:selected {\n"
        "    border: 1px solid #567dbc;\n"
        "}\n"
        "QTreeView::item:selected:active {\n"
        "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc);\n"
        "}\n"
        "QTreeView::item:selected:!active {\n"
        "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6b9be8, stop: 1 #577fbf);\n"
        "}");
}

} // namespace

void setBeforeFirstRows(QTreeWidget *view)
{
    // The signal comes before the rows are in the model, so they are styled from their first
    // paint. The single-shot connection ends after that insertion, so later rows do not set the
    // sheet again; with the view as context it also ends if the view is destroyed first.
    QObject::connect(
        view->model(), &QAbstractItemModel::rowsAboutToBeInserted, view,
        [view] { view->setStyleSheet(text()); }, Qt::SingleShotConnection);
}

} // namespace tree_style_sheet
