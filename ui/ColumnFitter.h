#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QTreeView;

// Keeps a tree view's columns at their preferred widths where the view has room for them,
// and narrows them all in proportion where it has not, so the last column stays in sight
// without horizontal scrolling. Once the user resizes a column the widths are the user's.
class ColumnFitter : public QObject
{
public:
    // Owned by `view`; sets the widths at once.
    ColumnFitter(QTreeView *view, QVector<int> preferred_widths);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QTreeView *view;
    // Compared without asking the view, whose events may come while it is being destroyed.
    QPointer<QWidget> viewport;
    QVector<int> preferred;
    bool fitting = false;
    bool user_sized = false;
};
