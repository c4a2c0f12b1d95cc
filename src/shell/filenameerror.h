#pragma once

#include <QString>

class QWidget;

// The box that tells why a name cannot be taken. The content has a place for the name.
void showFileNameError(QWidget *parent, const QString &content, const QString &fileName);

// For a FIFO, a socket or a device, which no open hands to the host.
QString unreadableFileMessage();

// For what no save writes a document to: a folder, a FIFO, a socket, a device, a loop of links.
QString unwritableFileMessage();

// For a link that leads nowhere.
QString missingTargetMessage();
