# Sourced by the sanitized and fuzz passes: generated assets (Data/) come
# from the plain build's generators, since the same programs give the same
# files and the sanitized builds leave the generators out.
#   plain_assets <target> <log file> <script name>
# Builds <target> of the plain build (configured first when it is not),
# its output in <log file>; on failure prints the log's end and exits 1.
plain_assets() {
  local target="$1" log="$2" who="$3"
  local plain="${TOLVAR_BUILD_DIR:-$root/build}"
  if [ ! -f "$plain/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  fi
  cmake --build "$plain" -j"$jobs" --target "$target" > "$log" 2>&1 || {
    tail -n 60 "$log" >&2
    echo "$who: the assets could not be generated; see $log" >&2
    exit 1
  }
}
