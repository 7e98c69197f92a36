// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program finds and keeps its files. Run from its own folder (the
// build folder, an unpacked folder: "portable") every file is beside the
// executable, as the program has always kept them. Installed, the program never
// writes beside its executable: its data comes from the installed data folder,
// the settings go to the user's configuration folder and the preview file to
// the user's cache folder, both created when first written.
class ProgramFolders
{
public:
    // Every folder is the program folder.
    static ProgramFolders portable(const QString &programFolder);
    // Installed when the data folder that an installation puts relative to the
    // executable (dataFolderFromProgram()) exists; portable otherwise.
    static ProgramFolders forProgram(const QString &programFolder);

    // The installed data folder as seen from the executable's folder, for
    // example "../share/panelcrew".
    static QString dataFolderFromProgram();

    bool installed() const { return m_installed; }
    // The executable's folder.
    QString program() const { return m_program; }
    // The help file and the sounds.
    QString data() const { return m_data; }
    // The settings file.
    QString settings() const { return m_settings; }
    // The preview file.
    QString preview() const { return m_preview; }
    // Where the layout and source dialogs start, and the first run's HTML folder.
    QString documents() const { return m_documents; }

    // An installed program's own folders in the user's home are made when first
    // written to; a portable program's folder is its executable's and is left
    // alone.
    void createSettingsFolder() const { createWhenInstalled(m_settings); }
    void createPreviewFolder() const { createWhenInstalled(m_preview); }

private:
    void createWhenInstalled(const QString &folder) const;

    bool m_installed = false;
    QString m_program;
    QString m_data;
    QString m_settings;
    QString m_preview;
    QString m_documents;
};
