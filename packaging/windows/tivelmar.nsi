; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the game for Windows: the game's folder under the user's own programs, so
; that no administrator is needed, a Start-menu shortcut that starts the game in that folder
; (it reads its banks and pictures from there), an entry in the list of installed programs,
; and an uninstaller that takes away what it put there.
; makensis -DVERSION=1.0.0 -DICON=tivelmar.ico -DFILES=files.nsh -DREMOVE=remove.nsh -DOUTFILE=setup.exe tivelmar.nsi
Unicode true
; The 64-bit stub: the game is a 64-bit program, and so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tivelmar"

Name "Tivelmar"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tivelmar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tivelmar ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Tivelmar"
VIAddVersionKey /LANG=0 "FileDescription" "Tivelmar - instalare"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tivelmar.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Romanian"

Section
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut's working folder is the output path at its making: the game's folder.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Tivelmar.lnk" "$INSTDIR\tivelmar.exe" "" "$INSTDIR\tivelmar.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tivelmar"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tivelmar.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tivelmar authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files it installed, one by one: a folder chosen by the player may hold others.
Section "Uninstall"
  Delete "$SMPROGRAMS\Tivelmar.lnk"
  !include "${REMOVE}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR\LICENSES"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
