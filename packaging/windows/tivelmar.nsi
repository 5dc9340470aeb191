; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the game for Windows: the game's folder under the user's own programs, so
; that no administrator is needed, a Start-menu shortcut that starts the game in that folder
; (it reads its banks and pictures from there), an entry in the list of installed programs,
; and an uninstaller that takes away what it put there. Neither touches a running game: Windows
; keeps a running program's file from being replaced or deleted, and the rest would change
; under it.
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DICON=tivelmar.ico -DFILES=files.nsh -DREMOVE=remove.nsh -DOUTFILE=setup.exe tivelmar.nsi
Unicode true
; The 64-bit stub: the game is a 64-bit program, and so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tivelmar"
; Held by the game while it runs (src/app/runningmark.cpp).
!define RUNNING_MUTEX "Local\Tivelmar.Running"
!define SYNCHRONIZE 0x00100000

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

!include "LogicLib.nsh"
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

; Returns while the game is closed. A running game is asked to be closed, interactive, until
; the player closes it or gives up; silent, or given up, the program ends with exit code 2
; before it has changed anything.
!macro WAIT_FOR_THE_GAME UN QUESTION
Function ${UN}waitForTheGame
  Push $0
  check:
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      IfSilent stop
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${QUESTION}" IDRETRY check
      stop:
      SetErrorLevel 2
      Quit
    ${EndIf}
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_FOR_THE_GAME "" "Tivelmar este deschis. Închideți jocul, ca instalarea să-l poată înlocui, apoi încercați din nou."
!insertmacro WAIT_FOR_THE_GAME "un." "Tivelmar este deschis. Închideți jocul, ca dezinstalarea să-l poată șterge, apoi încercați din nou."

Section
  Call waitForTheGame
  ; An earlier install goes first, through its own uninstaller, wherever it stands: one copy
  ; of the game, with one entry and one shortcut, and nothing of an older version left over.
  ; Run in place (_?=), the uninstaller can delete everything but itself.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ClearErrors
    ExecWait '"$0\Uninstall.exe" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
      ${IfNot} ${Silent}
        MessageBox MB_OK|MB_ICONSTOP "Tivelmar, instalat în $0, nu a putut fi dezinstalat; instalarea se oprește."
      ${EndIf}
      SetErrorLevel 2
      Quit
    ${EndIf}
    Delete "$0\Uninstall.exe"
    RMDir "$0"
  ${EndIf}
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

; The target of the Start-menu shortcut into $0, "" without one: read by the shell's own
; shortcut object, IShellLinkW, loaded through its IPersistFile.
Function un.shortcutTarget
  StrCpy $0 ""
  System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r2'
  ${If} $2 = 0
    System::Call '$1->0(g "{0000010B-0000-0000-C000-000000000046}", *p .r3) i .r2' ; QueryInterface
    ${If} $2 = 0
      System::Call '$3->5(w "$SMPROGRAMS\Tivelmar.lnk", i 0) i .r2' ; IPersistFile::Load
      ${If} $2 = 0
        System::Call '$1->3(w .r0, i ${NSIS_MAX_STRLEN}, p 0, i 0)' ; IShellLinkW::GetPath
      ${EndIf}
      System::Call '$3->2()' ; Release
    ${EndIf}
    System::Call '$1->2()'
  ${EndIf}
FunctionEnd

; Only the files it installed, one by one: a folder chosen by the player may hold others. The
; shortcut and the entry go only when they are this folder's: an uninstaller left in a copy of
; the folder leaves those of the game installed elsewhere.
Section "Uninstall"
  Call un.waitForTheGame
  Call un.shortcutTarget
  ${If} $0 == "$INSTDIR\tivelmar.exe"
    Delete "$SMPROGRAMS\Tivelmar.lnk"
  ${EndIf}
  !include "${REMOVE}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR\LICENSES"
  RMDir "$INSTDIR"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
