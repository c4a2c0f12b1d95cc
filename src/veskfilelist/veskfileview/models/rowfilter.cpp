/*
 * Decides on a row from three things: whether it is a folder, whether it is a PDF file, and the
 * name to test, which must pass both name filters unless the row is a folder. The wildcard texts
 * are kept beside the compiled filters, because copies are compiled from them and equality
 * compares them.
 */
#include "rowfilter.h"

// Copying the filters themselves would share the data of their expressions, since
// QRegularExpression is implicitly shared.
RowFilter::RowFilter(const RowFilter &other)
    : m_nameWildcards(other.m_nameWildcards)
    , m_documentWildcards(other.m_documentWildcards)
    , m_names(other.m_nameWildcards)
    , m_documents(other.m_documentWildcards)
    , m_pdfDisabled(other.m_pdfDisabled)
{}

RowFilter &RowFilter::operator=(const RowFilter &other)
{
    m_nameWildcards = other.m_nameWildcards;
    m_documentWildcards = other.m_documentWildcards;
    m_names = NameFilter(m_nameWildcards);
    m_documents = NameFilter(m_documentWildcards);
    m_pdfDisabled = other.m_pdfDisabled;
    return *this;
}

bool RowFilter::setNames(const QString &wildcards)
{
    NameFilter names(wildcards);
    if (!names.isValid())
        return false;
    m_names = std::move(names);
    m_nameWildcards = wildcards;
    return true;
}

void RowFilter::setDocuments(const QString &wildcards)
{
    m_documents = NameFilter(wildcards);
    m_documentWildcards = wildcards;
}

bool RowFilter::isPdf(const FileInfo &item)
{
    return item.fileName.endsWith(QLatin1String(".pdf"));
}

const QString &RowFilter::testedName(const FileInfo &item)
{
    const bool byTarget = item.isLink && !item.linkTargetName.isEmpty();
    return byTarget ? item.linkTargetName : item.fileName;
}

bool RowFilter::accepts(const FileInfo &item) const
{
    // The file name is looked at for its ending only while PDF files are hidden. The other
    // overload asks hidesPdf() again because it can also be given a flag taken earlier.
    return accepts(item.kind & FolderLikeMask, hidesPdf() && isPdf(item), testedName(item));
}

bool RowFilter::accepts(bool folder, bool pdf, const QString &testedName) const
{
    if (pdf && hidesPdf())
        return false;
    return folder || (m_names.matches(testedName) && m_documents.matches(testedName));
}
