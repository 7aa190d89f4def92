; The Windows setup program, built by scripts/make-setup.sh with makensis:
;   makensis -DVERSION=1.0.0 -DFILES=DIR -DICON=ICO -DSIZE_KB=N -DOUTFILE=EXE Tavimet.nsi
; DIR holds the files of the portable zip and the marker Tavimet-installed.txt
; (N kilobytes). It installs what the MSI installs, where the MSI installs it,
; with pages a Windows user expects: welcome, licence, folder, progress and a
; finish page that can start Tavimet. /S installs silently; "Uninstall.exe /S"
; removes it silently. A later version, or the same one again, replaces the
; installed one (one entry in "Apps & features"); an installation by the MSI
; is removed first. The settings the program writes are not the setup's, so
; they stay.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Tavimet"
!define PUBLISHER "The Tavimet developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavimet"
!define PRODUCT_KEY "Software\Tavimet"
; The MSI's UpgradeCode (resources/windows/Tavimet.wxs).
!define MSI_UPGRADE_CODE "{E446495D-DA2E-49B5-8FDB-AE0704AED08D}"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} Setup"
UninstallCaption "${PRODUCT} Uninstall"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "InstallFolder"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}; GNU GPL 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "This will install ${PRODUCT} ${VERSION}, an on-screen ruler, on your computer.$\r$\n$\r$\nAn installed ${PRODUCT} replaces an earlier version and keeps your settings, in %LOCALAPPDATA%\${PRODUCT}.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_BOTTOM "${PRODUCT} is free software under the GNU General Public License. You need not accept it to use the program; it sets the terms for passing it on. Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tavimet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\CHANGES.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show what is new"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The files, as in the zip, and the marker.
!macro TAVIMET_FILES DO
    !insertmacro ${DO} "Tavimet.exe"
    !insertmacro ${DO} "Tavimet-installed.txt"
    !insertmacro ${DO} "README.txt"
    !insertmacro ${DO} "CHANGES.txt"
    !insertmacro ${DO} "LICENSE.txt"
    !insertmacro ${DO} "THIRD-PARTY-NOTICES.txt"
!macroend
!macro TAVIMET_INSTALL_FILE NAME
    File "${FILES}\${NAME}"
!macroend
!macro TAVIMET_DELETE_FILE NAME
    Delete "$INSTDIR\${NAME}"
!macroend

; Removes every installation of Tavimet by the MSI, found by its
; UpgradeCode, before the files go into place.
Function RemoveMsiInstallation
    ${Do}
        System::Call 'msi::MsiEnumRelatedProductsW(w "${MSI_UPGRADE_CODE}", i 0, i 0, w .r0) i .r1'
        ${If} $1 != 0
            ${Break}
        ${EndIf}
        DetailPrint "Removing the installation of ${PRODUCT} by its MSI ($0)"
        ExecWait '"$SYSDIR\msiexec.exe" /x $0 /qn' $2
        ${If} $2 != 0
            MessageBox MB_ICONSTOP "The installation of ${PRODUCT} by its MSI could not be removed (error $2). Remove it in Apps & features and run this setup again." /SD IDOK
            Abort
        ${EndIf}
    ${Loop}
FunctionEnd

Section "Tavimet"
    SetShellVarContext all
    Call RemoveMsiInstallation
    SetOutPath "$INSTDIR"
    !insertmacro TAVIMET_FILES TAVIMET_INSTALL_FILE
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tavimet.exe" "" "$INSTDIR\Tavimet.exe" 0 \
        "" "" "On-screen ruler"

    WriteRegStr HKLM "${PRODUCT_KEY}" "InstallFolder" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tavimet.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    !insertmacro TAVIMET_FILES TAVIMET_DELETE_FILE
    Delete "$INSTDIR\Uninstall.exe"
    ; Only when empty: a file the user put there stays.
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegValue HKLM "${PRODUCT_KEY}" "InstallFolder"
    DeleteRegKey /ifempty HKLM "${PRODUCT_KEY}"
SectionEnd
