#include "Clipboard.h"
#include "QtText.h"
#include <QApplication>
#include <QClipboard>

void Clipboard::SetText(const std::string& text) { QApplication::clipboard()->setText(QtText::ToQt(text)); }

std::string Clipboard::GetText() { return QtText::FromQt(QApplication::clipboard()->text()); }
