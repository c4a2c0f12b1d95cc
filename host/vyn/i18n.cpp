#include <vyn/i18n.h>

#include <vyn/profile.h>

#include <QLocale>

namespace vyn::i18n {

namespace {

QString systemLanguage()
{
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name();
}

} // namespace

QString language(LanguageFormat format)
{
    static const QString fallback = systemLanguage();
    QString name = Profile::instance().option(QStringLiteral("product/language")).toString();
    if (name.isEmpty())
        name = fallback;
    return format == LanguageTag ? name.replace('_', '-') : name;
}

} // namespace vyn::i18n
