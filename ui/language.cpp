#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

const QString language_key = QStringLiteral("Settings/language");
const QString english = QStringLiteral("en");

// At most one translation is installed at a time; this holds it.
std::shared_ptr<QTranslator> &installed_translator()
{
    static std::shared_ptr<QTranslator> holder;
    return holder;
}

} // namespace

QString translation_file_path(const QString &code)
{
    return QStringLiteral(":/qm/translations/ondrix_%1.qm").arg(code.toLower());
}

bool load_translation(const QString &code)
{
    std::shared_ptr<QTranslator> &holder = installed_translator();
    if (holder)
        QCoreApplication::removeTranslator(holder.get());
    if (code == english)
        return true;
    holder = std::make_shared<QTranslator>();
    // QTranslator::load shortens the name at its last "_" or "." until a file is found.
    if (!holder->load(translation_file_path(code)))
        return false;
    QCoreApplication::installTranslator(holder.get());
    return true;
}

void save_language(const QString &code)
{
    QSettings().setValue(language_key, code);
}

bool change_translation(const QString &code, bool fall_back)
{
    const bool loaded = load_translation(code);
    if (loaded) {
        save_language(code);
    } else if (fall_back) {
        load_translation(english);
        save_language(english);
    }
    return loaded;
}

QString current_language()
{
    QString code = QSettings().value(language_key).toString();
    if (code.isNull())
        code = QLocale::system().name();
    code = code.toLower();
    if (!load_translation(code)) {
        code = english;
        load_translation(code);
    }
    return code;
}
