#pragma once

class QTreeWidget;

// The style sheet of the I/O and parameter trees (item borders, hover and selection
// gradients). A style sheet costs the window's start (the style it makes and the polish of
// the view and its children), and an empty tree shows nothing it styles, so the sheet is
// set when a tree's first rows are about to come.
namespace tree_style_sheet {

// For a tree that has no rows yet.
void setBeforeFirstRows(QTreeWidget *view);

} // namespace tree_style_sheet
