#pragma once

#include "veskabstractlistcontentmodel.h"

// The rows of the search page. It decides where a search goes; the results arrive later, through
// the base model's operations.
class VeskFileListSearchModel final : public VeskAbstractListContentModel
{
    Q_OBJECT

public:
    VeskFileListSearchModel(QObject *parent, provider::VeskViewConfigProvider *provider);

    // Searches the cloud from a cloud location, and the computer from any other. False when the
    // keyword or the display path is empty.
    bool search(const QString &keyword, const QString &displayPath, const QString &idPath);

    void reload() override {}
    bool isAtItemLimit() const override { return false; }

signals:
    void cloudSearchRequested(const QString &keyword);
    void localSearchRequested(const QString &keyword);
};
