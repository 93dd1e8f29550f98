#!/usr/bin/env bash
# A day of work on the local Firebird server (bench_dia_servidor): starts
# the system's server as scripts/test does, reads the administrator's
# password from the package's file into ISC_PASSWORD (never printed), and
# runs the bench from the build folder given (default build/).
#   ERP_DIA_MINUTOS=2 bench/dia-servidor.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
if ! pidof fbguard >/dev/null 2>&1 && ! pidof firebird >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    /etc/init.d/firebird3.0 start >/dev/null 2>&1 || true
  else
    sudo /etc/init.d/firebird3.0 start >/dev/null 2>&1 || true
  fi
  for _ in $(seq 1 300); do
    (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
    sleep 0.2
  done
fi
password_file=/etc/firebird/3.0/SYSDBA.password
if [ ! -r "$password_file" ]; then
  echo "dia-servidor: cannot read $password_file" >&2
  exit 2
fi
ISC_PASSWORD="$(sed -n 's/^ISC_PASSWORD=//p' "$password_file" | tr -d '"')"
export ISC_PASSWORD
server_dir="/tmp/erp-fbserver-$(id -u)"
mkdir -p "$server_dir"
chmod 0777 "$server_dir"
export ERP_TEST_SERVER_DIR="$server_dir"
echo "load before: $(uptime)"
"$build/bench/bench_dia_servidor"
status=$?
echo "load after: $(uptime)"
exit $status
