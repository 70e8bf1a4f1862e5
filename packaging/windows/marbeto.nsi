; SPDX-License-Identifier: GPL-3.0-or-later
; Marbeto's Windows installer (makensis): for the current user without administrator rights, for
; all users when run as administrator, in Spanish, silent with /S. Its uninstaller needs no argument:
; it finds which of the two installs is its own.
; The build defines VERSION (X.Y.Z), OUTFILE, PROGRAM, KEYS (the two .exe), ICON, WIZARD_BITMAP
; (the last page's picture, 164x314), LICENCE and PUBLISHER (the maker debian/copyright names).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files get the time they are installed at, so the installer holds no file times.
SetDateSave off
ManifestDPIAware true

!define UNINSTALL_LIST "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_LIST}\Marbeto"
!define UNINSTALLER "desinstalar.exe"
; The silent uninstaller's copy, named for cmd, which expands %TEMP%.
!define QUIET_COPY_FOLDER "%TEMP%\Marbeto-desinstalar"

Name "Marbeto"
OutFile "${OUTFILE}"
BrandingText "Marbeto ${VERSION}"

; MultiUser.nsh: per user ($LOCALAPPDATA\Programs) unless the installer runs as administrator;
; an earlier install's folder, kept in the uninstall key, is used again.
!define MULTIUSER_EXECUTIONLEVEL Standard
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Marbeto"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING
; The GPL asks for no acceptance: the page shows it, and Next goes on.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Marbeto es software libre: puede usarlo, estudiarlo, compartirlo y modificarlo según esta licencia."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
; Each Modern UI page names itself " " after the title, which would end in a space: each page
; sets the title alone as it shows.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW TitleAlone
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW TitleAlone
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW TitleAlone
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\marbeto.exe"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW TitleAlone
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.TitleAlone
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.TitleAlone
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.TitleAlone
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "Marbeto"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de Marbeto"
VIAddVersionKey /LANG=${LANG_SPANISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "GPL-3.0-or-later"

; The files of the install folder, one list for the installer and the uninstaller:
; ACTION SOURCE NAME for each.
!macro ProgramFiles ACTION
  !insertmacro ${ACTION} "${PROGRAM}" "marbeto.exe"
  !insertmacro ${ACTION} "${KEYS}" "marbeto-keys.exe"
  !insertmacro ${ACTION} "${LICENCE}" "COPYING.txt"
!macroend
!macro InstallFile SOURCE NAME
  File "/oname=${NAME}" "${SOURCE}"
!macroend
!macro RemoveFile SOURCE NAME
  Delete "$INSTDIR\${NAME}"
!macroend

; Run as administrator, the install is for all users, unless /CurrentUser asks otherwise.
Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ${GetOptions} $0 "/CurrentUser" $1
  ${If} ${Errors}
  ${AndIf} $MultiUser.Privileges == "Admin"
    Call MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  !insertmacro ProgramFiles InstallFile
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\Marbeto.lnk" "$INSTDIR\marbeto.exe" "" "$INSTDIR\marbeto.exe" 0

  ; The entry of Settings > Apps, in HKLM for all users, HKCU for one (SHCTX follows the mode).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Marbeto"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\marbeto.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run from its folder, NSIS's uninstaller hands its work to a copy of itself in Temp and ends at
  ; once; a program that runs there cannot be deleted. Deployment tools wait for the silent
  ; uninstall's end: cmd makes the copy, runs it in place of the install (_?=) and waits for it.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$SYSDIR\cmd.exe" /d /c "mkdir "${QUIET_COPY_FOLDER}" 2>nul & copy /b /y "$INSTDIR\${UNINSTALLER}" "${QUIET_COPY_FOLDER}\${UNINSTALLER}" >nul && start "" /wait "${QUIET_COPY_FOLDER}\${UNINSTALLER}" /S _?=$INSTDIR"'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function TitleAlone
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd
Function un.TitleAlone
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; Which install the uninstaller removes: the one whose entry names its folder ($INSTDIR), for all
; users (HKLM) or for the current user (HKCU). With neither, it removes its files only.
Var InstallEntryFound
Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; Run as a copy in a folder of its own in Temp (NSIS's ~nsuN.tmp\Un.exe, or the silent
  ; uninstall's): a running program cannot be deleted, so the copy and its folder go at the next
  ; restart.
  ${If} $EXEDIR != $INSTDIR
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
    ; Nothing of the install waits for the restart: the last page asks for none.
    SetRebootFlag false
  ${EndIf}
  StrCpy $InstallEntryFound true
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "Marbeto está instalado para todos los usuarios: solo un administrador puede desinstalarlo." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${ElseIf} $1 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${Else}
    StrCpy $InstallEntryFound false
  ${EndIf}
FunctionEnd

; What is left of the install, in $0: nothing once the uninstall is done.
!macro ExpectRemoved SOURCE NAME
  ${If} ${FileExists} "$INSTDIR\${NAME}"
    StrCpy $0 "$0 $INSTDIR\${NAME}"
  ${EndIf}
!macroend
Function un.LeftOfInstall
  StrCpy $0 ""
  !insertmacro ProgramFiles ExpectRemoved
  !insertmacro ExpectRemoved "" "${UNINSTALLER}"
  ${If} $InstallEntryFound == true
    ${If} ${FileExists} "$SMPROGRAMS\Marbeto.lnk"
      StrCpy $0 "$0 $SMPROGRAMS\Marbeto.lnk"
    ${EndIf}
    ClearErrors
    EnumRegValue $1 SHCTX "${UNINSTALL_KEY}" 0
    ${IfNot} ${Errors}
      StrCpy $0 "$0 ${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Exactly what the installer made; the folder only once it is empty. The exit code is 0 only when
; all of it is gone.
Section "Uninstall"
  !insertmacro ProgramFiles RemoveFile
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  ${If} $InstallEntryFound == true
    Delete "$SMPROGRAMS\Marbeto.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; A user's first per-user install makes the user's list of programs itself; the machine's
    ; list belongs to Windows.
    ${If} $MultiUser.InstallMode == CurrentUser
      DeleteRegKey /ifempty HKCU "${UNINSTALL_LIST}"
    ${EndIf}
  ${EndIf}
  Call un.LeftOfInstall
  ${If} $0 != ""
    Abort "No se pudo quitar:$0"
  ${EndIf}
SectionEnd
