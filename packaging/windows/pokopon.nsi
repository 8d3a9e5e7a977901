; The Windows installer: the game, a Start-menu entry with its icon, and an uninstaller listed in
; Add/Remove Programs. By default it installs for the user who runs it, without administrator
; rights, into that user's programs folder; an administrator may choose to install for all users,
; into Program Files. /CurrentUser and /AllUsers choose on the command line, /S installs and
; uninstalls without a window, for deploying to many computers.
;
; It carries both builds and installs the one the machine runs natively: the 64-bit game on x64
; Windows, the 32-bit game on 32-bit and ARM Windows (which runs x86 programs in every version,
; x64 ones only in some). scripts/windows.sh builds it with
;   makensis -DVERSION=1.0.0 -DEXE64=/path/to/win64/pokopon.exe -DEXE32=/path/to/win32/pokopon.exe \
;     -DART=/path/to/art.bmp -DICON=/path/to/pokopon.ico -DLICENSE=/path/to/LICENSE.txt \
;     -DOUTFILE=/path/to/setup.exe pokopon.nsi
; where ART is the welcome and finish pages' picture that tools/pokopon-installer-art paints, and
; ICON and LICENSE are the icon and the licence the Windows build wrote.
; -DSIGN=/path/to/scripts/windows-sign.sh signs the uninstaller as makensis writes it.
Unicode true

!ifndef VERSION | EXE64 | EXE32 | ART | ICON | LICENSE | OUTFILE
  !error "define VERSION, EXE64, EXE32, ART, ICON, LICENSE and OUTFILE (see the head of this file)"
!endif

!define PRODUCT "ぽこぽん"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon"
!define ABOUT_URL "https://pokopon.example.org/"
!define HELP_URL "https://pokopon.example.org/help/"
; The game's window class. Other programs' windows may have it too: the game is told by the path of
; the program behind the window.
!define GAME_WINDOW_CLASS "TForm1"

; The privileges and the mode. "Highest" runs a pupil's installer with the rights the pupil has,
; which are enough for a per-user install, and an administrator's with theirs. An earlier install's
; entry, per user or for all users, makes its mode the default, so that an upgrade replaces it.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION InstallModeChosen
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
  "このアカウントには、${PRODUCT}をこのコンピューターのすべてのユーザーにインストールする権限がありません。"

!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "x64.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
ManifestDPIAware true
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
; The stock text of the Japanese language file is in half-width katakana.
UninstallButtonText "アンインストール(&U)"

!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"'
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2027 the ぽこぽん (pokopon) developers. MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}"
!define MUI_WELCOMEPAGE_TEXT \
  "タイピング練習ゲーム「${PRODUCT}」をこのコンピューターにインストールします。$\r$\n$\r$\n\
管理者の権限がなくても、自分のためにインストールできます。$\r$\n$\r$\n$_CLICK"
; The progress page stays when the files are done, until the player moves on, so that what was done
; can be read; the uninstaller's would otherwise close at once.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGameAsUser

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
; The mode's choices with keys of their own, as the wizard's buttons have.
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)(&A)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)(&M)"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CloseRunningGame
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.WidenUninstallButton
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideBackButton
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.CloseRunningGame
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideBackButton
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

LangString GameRunning ${LANG_JAPANESE} \
  "${PRODUCT}が起動しています。$\r$\n$\r$\n「OK」を押すと${PRODUCT}を終了して続けます。遊んでいる途中のゲームは終わります。"
LangString GameNotEnded ${LANG_JAPANESE} \
  "${PRODUCT}を終了できませんでした。${PRODUCT}を閉じてから、もう一度お試しください。"
LangString AllUsersUninstall ${LANG_JAPANESE} \
  "${PRODUCT}はこのコンピューターのすべてのユーザーにインストールされています。アンインストールには管理者の権限が必要です。"

; A folder given with /D= on the command line, which no mode's default replaces.
Var GivenDir

; An administrator's installer runs elevated, and so would a game it started itself. Explorer
; started from here hands the file to the shell already running, which starts it as the logged-in
; user.
Function StartGameAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\pokopon.exe"'
FunctionEnd

; Called by MultiUser.nsh for the mode it has chosen, last for the final one. The folder is an
; earlier install's of this mode, else the mode's own: the user's programs folder, or the Program
; Files of the game's architecture.
Function InstallModeChosen
  ${If} $GivenDir != ""
    StrCpy $INSTDIR $GivenDir
    Return
  ${EndIf}
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${ElseIf} $MultiUser.InstallMode == "AllUsers"
    ${If} ${IsNativeAMD64}
      StrCpy $INSTDIR "$PROGRAMFILES64\pokopon"
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES\pokopon"
    ${EndIf}
  ${Else}
    GetKnownFolderPath $0 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
    ${If} $0 == ""
      StrCpy $0 "$LOCALAPPDATA\Programs"
    ${EndIf}
    StrCpy $INSTDIR "$0\pokopon"
  ${EndIf}
FunctionEnd

; The uninstaller's button, in full-width katakana, is wider than the wizard's buttons: it takes
; the place of the back button, which the uninstaller's two pages have no use for.
Function un.WidenUninstallButton
  GetDlgItem $0 $HWNDPARENT 3
  GetDlgItem $1 $HWNDPARENT 1
  System::Call '*(i, i, i, i) p .r2'
  System::Call 'user32::GetWindowRect(p r0, p r2)'
  System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r2, i 2)'
  System::Call '*$2(i .r3, i, i, i)'
  System::Call 'user32::GetWindowRect(p r1, p r2)'
  System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r2, i 2)'
  System::Call '*$2(i, i .r4, i .r5, i .r6)'
  System::Free $2
  IntOp $5 $5 - $3
  IntOp $6 $6 - $4
  ; SWP_NOZORDER | SWP_NOACTIVATE
  System::Call 'user32::SetWindowPos(p r1, p 0, i r3, i r4, i r5, i r6, i 0x14)'
FunctionEnd

Function un.HideBackButton
  GetDlgItem $0 $HWNDPARENT 3
  ShowWindow $0 ${SW_HIDE}
FunctionEnd

; A game started from the installed folder holds its program open, and an upgrade or uninstall
; would fail to replace or delete it. The player is asked, and on OK the game is ended: it keeps
; nothing that could be lost. A silent run, which has no one to ask, ends it at once. Declined,
; or if the game does not end, Abort keeps the page (called as its leave function) or stops the
; install or uninstall (called from a section).
!macro CloseRunningGame UN
Function ${UN}CloseRunningGame
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R0 0
  ${Do}
    FindWindow $R0 "${GAME_WINDOW_CLASS}" "" 0 $R0
    ${If} $R0 = 0
      ${Break}
    ${EndIf}
    StrCpy $R1 0
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R1)'
    ; PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE
    System::Call 'kernel32::OpenProcess(i 0x101001, i 0, i R1) p .R2'
    ${If} $R2 P<> 0
      StrCpy $R3 ""
      System::Call 'kernel32::QueryFullProcessImageNameW(p R2, i 0, w .R3, *i ${NSIS_MAX_STRLEN})'
      ${If} $R3 == "$INSTDIR\pokopon.exe"
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDOK IDOK end
        System::Call 'kernel32::CloseHandle(p R2)'
        Abort
        end:
        System::Call 'kernel32::TerminateProcess(p R2, i 0)'
        System::Call 'kernel32::WaitForSingleObject(p R2, i 10000) i .R3'
        System::Call 'kernel32::CloseHandle(p R2)'
        ${If} $R3 <> 0
          MessageBox MB_OK|MB_ICONSTOP "$(GameNotEnded)" /SD IDOK
          Abort
        ${EndIf}
        ; The window went with its process: the search starts again from the first window.
        StrCpy $R0 0
      ${Else}
        System::Call 'kernel32::CloseHandle(p R2)'
      ${EndIf}
    ${EndIf}
  ${Loop}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro CloseRunningGame ""
!insertmacro CloseRunningGame "un."

; The page is skipped by a silent install, and a game may have been started since.
Section "-"
  Call CloseRunningGame
SectionEnd

; .onInit leaves one of the two builds selected, so that the directory page counts only its size.
; They come before the section that writes the uninstall entry, whose size counts the game, and
; before .onInit, which names them.
Section "-" Game64
  SetOutPath "$INSTDIR"
  File "/oname=pokopon.exe" "${EXE64}"
SectionEnd

Section "-" Game32
  SetOutPath "$INSTDIR"
  File "/oname=pokopon.exe" "${EXE32}"
SectionEnd

; The entry goes where the mode puts it (SHCTX): the user's registry, or the machine's.
Section
  File "/oname=pokopon.ico" "${ICON}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pokopon.exe" "" "$INSTDIR\pokopon.ico" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "pokopon developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pokopon.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; A 64-bit game's entry for all users is in the 64-bit registry, which a 32-bit installer reads
; and writes only when told; MultiUser.nsh looks there for an earlier install.
Function .onInit
  ${If} ${IsNativeAMD64}
    SetRegView 64
    !insertmacro UnselectSection ${Game32}
  ${Else}
    !insertmacro UnselectSection ${Game64}
  ${EndIf}
  StrCpy $GivenDir $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

; The uninstaller removes the install it belongs to: the entry whose folder is its own tells the
; mode, whichever MultiUser.nsh would take by default.
Function un.onInit
  ${If} ${IsNativeAMD64}
    SetRegView 64
  ${EndIf}
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.AllUsers
    ${If} $MultiUser.InstallMode != "AllUsers"
      MessageBox MB_OK|MB_ICONSTOP "$(AllUsersUninstall)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Else}
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.CloseRunningGame
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\pokopon.exe"
  Delete "$INSTDIR\pokopon.ico"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
