#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

// The translation catalogues that the host and its plug-ins have installed in the application.
class VAppTranslators final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs folder/LANGUAGE/MODULE.qm for each module, in the interface language. A catalogue
    // that is missing or already installed is passed over.
    void installTranslation(const QString &folder, const QStringList &modules);

private:
    QSet<QString> m_installedFiles;
};
