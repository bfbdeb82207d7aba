#!/usr/bin/env bash
# Fails, naming them, when any of the project's C++ files does not follow .clang-format.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
  clang-format-14 --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("${file#./}")
done < <(find app bench render surfaces tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted with clang-format-14 (run: clang-format-14 -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
