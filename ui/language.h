#pragma once

#include <QString>

// The user-interface language: choosing it at start-up, installing the built-in
// translation and keeping the code in "Settings/language". English needs no file.

// ":/qm/translations/ondrix_<code>.qm" with the code in lower case.
QString translation_file_path(const QString &code);

// Makes the translation of `code` the installed one; any installed translation is removed
// first. A code without a file (de_de falls back to de, zh_hk finds nothing) installs none
// and answers false; "en" answers true. With the program's translation the toolkit's own
// (qtbase_<code>.qm of the Qt installation) is installed too, where there is one.
bool load_translation(const QString &code);

void save_language(const QString &code);

// load_translation, then stores the code; on failure with `fall_back` English is loaded
// and stored instead. Answers the first load's result.
bool change_translation(const QString &code, bool fall_back);

// The language to start with: the stored code, else the system locale's name, in lower
// case; "en" when its translation does not load. Not stored here.
QString current_language();
