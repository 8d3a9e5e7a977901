; The Windows installer: the game into Program Files\pokopon, a Start-menu entry with its icon, and an
; uninstaller listed in Add/Remove Programs. It carries both builds and installs the one the machine
; runs natively: the 64-bit game on x64 Windows, the 32-bit game on 32-bit and ARM Windows (which
; runs x86 programs in every version, x64 ones only in some). scripts/windows.sh builds it with
;   makensis -DVERSION=1.0.0 -DEXE64=/path/to/win64/pokopon.exe -DEXE32=/path/to/win32/pokopon.exe \
;     -DOUTFILE=/path/to/setup.exe pokopon.nsi
Unicode true

!ifndef VERSION | EXE64 | EXE32 | OUTFILE
  !error "define VERSION, EXE64, EXE32 and OUTFILE (see the head of this file)"
!endif

!define PRODUCT "ぽこぽん"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "x64.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "pokopon developers"

!define MUI_ICON "pokopon.ico"
!define MUI_UNICON "pokopon.ico"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGameAsUser
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The Start-menu entry is for every user, and a 64-bit game's files and entries go in the 64-bit
; Program Files and registry.
!macro UseMachineWideSettings
  SetShellVarContext all
  ${If} ${IsNativeAMD64}
    SetRegView 64
  ${EndIf}
!macroend

; The installer runs elevated, and so would a game it started itself. Explorer started from here
; hands the file to the shell already running, which starts it as the logged-in user.
Function StartGameAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\pokopon.exe"'
FunctionEnd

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

Section
  File "pokopon.ico"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pokopon.exe" "" "$INSTDIR\pokopon.ico" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "pokopon developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pokopon.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
  !insertmacro UseMachineWideSettings
  ${If} ${IsNativeAMD64}
    !insertmacro UnselectSection ${Game32}
    StrCpy $0 "$PROGRAMFILES64\pokopon"
  ${Else}
    !insertmacro UnselectSection ${Game64}
    StrCpy $0 "$PROGRAMFILES\pokopon"
  ${EndIf}
  ; Empty unless the installer was given /D=.
  ${If} $INSTDIR == ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro UseMachineWideSettings
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\pokopon.exe"
  Delete "$INSTDIR\pokopon.ico"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
