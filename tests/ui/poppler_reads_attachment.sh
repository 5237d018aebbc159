#!/bin/sh
# Poppler's tools read the PDF that pdf_attachment_tests left (on Windows, the one qpdf for
# Windows wrote under Wine) as any reader of it would: the same pages and text as before the
# file was attached, and the file listed by its name and saved whole.
#   poppler_reads_attachment.sh FOLDER   (before.pdf, after.pdf, attached/<the file>)
set -eu
folder=$1
for tool in pdfinfo pdftotext pdfdetach; do
  command -v "$tool" >/dev/null || { echo "$tool (poppler-utils) is needed" >&2; exit 1; }
done
view() {
  pdfinfo "$1" | grep '^Pages:'
  pdftotext -layout "$1" -
}
view "$folder/before.pdf" >"$folder/before.txt"
view "$folder/after.pdf" >"$folder/after.txt"
grep -q '^Pages: *3$' "$folder/before.txt" || { echo "before.pdf: not 3 pages" >&2; exit 1; }
diff "$folder/before.txt" "$folder/after.txt" \
  || { echo "after.pdf reads otherwise than before.pdf" >&2; exit 1; }
name=$(ls "$folder/attached")
listed=$(pdfdetach -list "$folder/after.pdf")
expected=$(printf '1 embedded files\n1: %s' "$name")
[ "$listed" = "$expected" ] || { printf 'pdfdetach -list: %s\nexpected: %s\n' "$listed" "$expected" >&2
                                exit 1; }
rm -f "$folder/saved"
pdfdetach -save 1 -o "$folder/saved" "$folder/after.pdf"
cmp "$folder/saved" "$folder/attached/$name"
echo "poppler: the same pages and text, and \"$name\" listed and saved whole"
