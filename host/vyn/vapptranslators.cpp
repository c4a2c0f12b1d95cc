#include <vyn/vapptranslators.h>

#include <vyn/i18n.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

void VAppTranslators::installTranslation(const QString &folder, const QStringList &modules)
{
    const QDir languageFolder(QDir(folder).filePath(vyn::i18n::language()));
    for (const QString &module : modules) {
        const QString file = languageFolder.filePath(module + ".qm");
        if (m_installedFiles.contains(file))
            continue;

        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file))
            continue;
        translator->setParent(this);
        QCoreApplication::installTranslator(translator.release());
        m_installedFiles.insert(file);
    }
}
