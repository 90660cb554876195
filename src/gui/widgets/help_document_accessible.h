#pragma once
// What assistive tools see of the help page: a document whose children are
// its headings and paragraphs, in reading order, with the links of each
// paragraph as links a reader follows. The toolkit's own text view hands a
// reader the page as one text, its tables joined with frame marks.

class QTextBrowser;

namespace horavia {

// Registers the accessible form of the help browser (objectName
// "HelpBrowser") with Qt; once per process is enough.
void install_help_document_accessible();

} // namespace horavia
