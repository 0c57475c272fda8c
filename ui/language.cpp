#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

// The toolkit's own texts (standard buttons, file dialogs) follow the program's language.
std::shared_ptr<QTranslator> &toolkit_translator()
{
    static std::shared_ptr<QTranslator> holder;
    return holder;
}

// The toolkit's files are named like qtbase_zh_TW.qm; a missing territory file falls back
// to the language's (qtbase_de_DE to qtbase_de). A missing file leaves its texts English.
void install_toolkit_translation(const QString &code)
{
    std::shared_ptr<QTranslator> &holder = toolkit_translator();
    QStringList parts = code.split(QLatin1Char('_'));
    if (parts.size() > 1)
        parts[1] = parts[1].toUpper();
    holder = std::make_shared<QTranslator>();
    if (holder->load(QStringLiteral("qtbase_") + parts.join(QLatin1Char('_')),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(holder.get());
    else
        holder.reset();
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
    if (std::shared_ptr<QTranslator> &toolkit = toolkit_translator()) {
        QCoreApplication::removeTranslator(toolkit.get());
        toolkit.reset();
    }
    if (code == english)
        return true;
    holder = std::make_shared<QTranslator>();
    // QTranslator::load shortens the name at its last "_" or "." until a file is found.
    if (!holder->load(translation_file_path(code)))
        return false;
    QCoreApplication::installTranslator(holder.get());
    install_toolkit_translation(code);
    return true;
}

void save_language(const QString &code)
{
    // Every start stores the language: a code already stored is not written again.
    QSettings settings;
    if (settings.value(language_key).toString() != code)
        settings.setValue(language_key, code);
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
