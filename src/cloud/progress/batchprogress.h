#pragma once

#include <QHash>
#include <QString>

#include <array>

// The progress of the files of a batch that have not ended yet. Every operation takes constant
// time, because a batch of thousands reports on each of its files again and again.
class BatchProgress
{
public:
    bool isEmpty() const { return m_percentByFile.isEmpty(); }
    bool contains(const QString &fileId) const { return m_percentByFile.contains(fileId); }

    void set(const QString &fileId, int percent);
    void remove(const QString &fileId);

    // The sum of each file's share, in whole percent.
    int total() const;

private:
    static constexpr int Complete = 100;

    QHash<QString, int> m_percentByFile;
    std::array<int, Complete + 1> m_filesByPercent = {};
};
