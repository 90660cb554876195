#!/usr/bin/env python3
"""Cuts Qt's own translation of one language down to the parts of Qt that
Horavia shows: the standard buttons and message boxes, the edits' and the
scroll bars' menus, the keys' names in the menus' shortcuts, the tray icon
and what a screen reader is told. Qt's whole qtbase_<language>.qm is about
0.2 MiB, most of it texts of printing, networks, databases and file dialogs,
which the program never opens.

Usage: lean_qt_translation.py LCONVERT QTBASE_QM OUT_QM
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SHOWN = {
    "CloseButton", "QAbstractSpinBox", "QAccessibleActionInterface", "QApplication", "QComboBox",
    "QDBusTrayIcon", "QDialog", "QDialogButtonBox", "QGnomeTheme", "QGuiApplication", "QLineEdit",
    "QMessageBox", "QPlatformTheme", "QScrollBar", "QShortcut", "QSpiAccessibleBridge",
    "QUnicodeControlCharacterMenu", "QWhatsThisAction", "QWidget", "QWidgetTextControl",
}

lconvert, qm, out = sys.argv[1:4]
with tempfile.TemporaryDirectory() as tmp:
    whole = os.path.join(tmp, "whole.ts")
    lean = os.path.join(tmp, "lean.ts")
    subprocess.run([lconvert, "-i", qm, "-o", whole], check=True)
    tree = ET.parse(whole)
    root = tree.getroot()
    for context in list(root.findall("context")):
        if context.findtext("name") not in SHOWN:
            root.remove(context)
    tree.write(lean, encoding="utf-8", xml_declaration=True)
    subprocess.run([lconvert, "-i", lean, "-o", out], check=True)
