#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a Windows program imports only libraries that every Windows has, so that it needs no
# DLL beside it. Usage: systemimports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2
mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
[ ${#imports[@]} -gt 0 ] || { echo "FAIL: no imports read from $program"; exit 1; }
status=0
for dll in "${imports[@]}"; do
  case $dll in
    kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | oleaut32.dll | \
      comdlg32.dll | imm32.dll | winmm.dll | ws2_32.dll | uxtheme.dll | dwmapi.dll | shcore.dll | \
      shlwapi.dll | winspool.drv | \
      version.dll | netapi32.dll | userenv.dll | setupapi.dll | wtsapi32.dll | authz.dll | \
      d3d9.dll | d3d11.dll | dxgi.dll | dwrite.dll | uuid.dll | msvcrt.dll | mpr.dll | \
      api-ms-win-*.dll) echo "system: $dll" ;;
    *) echo "FAIL: $program needs $dll, which Windows does not bring"; status=1 ;;
  esac
done
exit $status
