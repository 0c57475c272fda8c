#pragma once

#include <QIcon>
#include <QString>

namespace Ui {
class TavrelOndrix;
}

// The main window's action icons, given in code rather than in the form: they are decoded
// with libpng, because the toolkit's first image read loads every image-format plugin, a
// cost the window's start would otherwise pay for its tool bar.
namespace action_icons {

// The PNG resource at the path as an icon; read by the toolkit if libpng cannot decode it.
QIcon fromPng(const QString &resource);

// Gives each action of the main window's form its icon.
void set(Ui::TavrelOndrix &form);

} // namespace action_icons
