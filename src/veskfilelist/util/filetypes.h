#pragma once

#include <QModelIndex>
#include <QStringList>

// The program families, the values of AppTypeRole.
namespace AppType {
inline const QString Writer = QStringLiteral("tev");
inline const QString Spreadsheet = QStringLiteral("ub");
inline const QString Presentation = QStringLiteral("rol");
inline const QString Pdf = QStringLiteral("pdf");
inline const QString Ofd = QStringLiteral("ofd");
inline const QString MindMap = QStringLiteral("po_mind");
inline const QString Flowchart = QStringLiteral("po_flow");
inline const QString Note = QStringLiteral("tevnote");
} // namespace AppType

// What a file is, told by its suffix in any letter case. Nothing here touches the disk; whatever
// takes a suffix or a path may be called from any thread.
namespace VeskFileListUtil {

// As QFileInfo's fileName(), suffix() and completeBaseName(), at a fraction of the cost.
QString fileNameOf(const QString &path);
QString suffixOf(const QString &path);
QString completeBaseNameOf(const QString &path);

// One of AppType, or empty.
QString appTypeOfSuffix(const QString &suffix);

bool isTextSuffix(const QString &suffix);
bool isHtmlSuffix(const QString &suffix);
bool isImageSuffix(const QString &suffix);
bool isAudioSuffix(const QString &suffix);
bool isVideoSuffix(const QString &suffix);
bool isThumbnailVideoSuffix(const QString &suffix);
bool isUofSuffix(const QString &suffix);

QStringList specialDocumentSuffixes();
// With their dots. The host can add to them; its setting is read once.
QStringList onlineFormatSuffixes();

// A file that the recent list takes.
bool isOfficeFileSuffix(const QString &path);
// A document of one of the suite's programs.
bool isOfficeDocument(const QString &path);
bool isNoteOrReshFile(const QString &path);
// A cloud link (".link"), not a symbolic one.
bool isLinkFile(const QString &path);

bool isFormItem(const QModelIndex &index);
bool isNoteItem(const QModelIndex &index);
bool isMindMapOrFlowchartItem(const QModelIndex &index);
bool isOnlineFormatItem(const QModelIndex &index);
bool isWebLinkItem(const QModelIndex &index);

// The cloud's type texts of a linked file and a linked folder.
QString linkTypeName();
QString linkFolderTypeName();

// Whether a file type offers templates of the calling program.
bool isTemplateFilter(const QString &filterText);
// Extends a file type by the special documents, and by cloud links to all that it matches.
void buildFileFilter(QString &label, QString &patterns);

// "file" or "folder", translated.
QString itemKindName(int kind);

} // namespace VeskFileListUtil
