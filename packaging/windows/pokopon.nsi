; The Windows installer: the game into Program Files\pokopon, a Start-menu entry with its icon, and an
; uninstaller listed in Add/Remove Programs. scripts/windows.sh builds it with
;   makensis -DVERSION=1.0.0 -DARCH=win64 -DEXE=/path/to/pokopon.exe -DOUTFILE=/path/to/setup.exe pokopon.nsi
; ARCH is win64 or win32 and says which Program Files and which registry view the game belongs in.
Unicode true

!ifndef VERSION | ARCH | EXE | OUTFILE
  !error "define VERSION, ARCH, EXE and OUTFILE (see the head of this file)"
!endif
!if "${ARCH}" != "win64"
  !if "${ARCH}" != "win32"
    !error "ARCH must be win64 or win32, not ${ARCH}"
  !endif
!endif

!define PRODUCT "ぽこぽん"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!if "${ARCH}" == "win64"
  InstallDir "$PROGRAMFILES64\pokopon"
!else
  InstallDir "$PROGRAMFILES\pokopon"
!endif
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
!define MUI_FINISHPAGE_RUN "$INSTDIR\pokopon.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The Start-menu entry is for every user, and a 64-bit game's entries go in the 64-bit registry.
!macro UseMachineWideSettings
  SetShellVarContext all
  !if "${ARCH}" == "win64"
    ${IfNot} ${RunningX64}
      MessageBox MB_ICONSTOP "この版は 64 ビットの Windows 用です。"
      Abort
    ${EndIf}
    SetRegView 64
  !endif
!macroend

Function .onInit
  !insertmacro UseMachineWideSettings
FunctionEnd

Function un.onInit
  !insertmacro UseMachineWideSettings
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=pokopon.exe" "${EXE}"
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

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\pokopon.exe"
  Delete "$INSTDIR\pokopon.ico"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
