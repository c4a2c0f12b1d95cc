#pragma once

#include "namefilter.h"

#include "veskfilelist/fileinfo.h"

// Which rows of a list are shown: a name filter (the chosen file type), a document-family filter
// (the recent list's filter bar) and fixed rules (folders pass; PDF files vanish when the host
// disables PDF). The title row of a group is shown over rows that are shown; its caller decides
// that, since it needs the other rows.
//
// A copy compiles its own expressions, so that another thread can use it.
class RowFilter
{
public:
    RowFilter() = default;
    RowFilter(const RowFilter &other);
    RowFilter &operator=(const RowFilter &other);

    // False, with nothing changed, for a malformed text.
    bool setNames(const QString &wildcards);
    void clearNames() { setNames({}); }
    void setDocuments(const QString &wildcards);
    void clearDocuments() { setDocuments({}); }
    void setPdfDisabled(bool disabled) { m_pdfDisabled = disabled; }

    bool passesAll() const { return !hidesPdf() && m_names.isEmpty() && m_documents.isEmpty(); }
    // PDF files are hidden only while no name filter asks for them.
    bool hidesPdf() const { return m_pdfDisabled && m_names.isEmpty(); }
    static bool isPdf(const FileInfo &item);
    // The name that the wildcards test: a link's target, when known.
    static const QString &testedName(const FileInfo &item);

    bool operator==(const RowFilter &other) const
    {
        return m_nameWildcards == other.m_nameWildcards
               && m_documentWildcards == other.m_documentWildcards
               && m_pdfDisabled == other.m_pdfDisabled;
    }

    bool accepts(const FileInfo &item) const;
    // The same from what a worker holds of the record.
    bool accepts(bool folder, bool pdf, const QString &testedName) const;

private:
    QString m_nameWildcards;
    QString m_documentWildcards;
    NameFilter m_names;
    NameFilter m_documents;
    bool m_pdfDisabled = false;
};
