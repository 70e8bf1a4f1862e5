# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker: its list of the site's files and a cache name from their contents.
# cmake -DSITE=dir -DFILES=a;b -DTEMPLATE=in -DOUTPUT=out -P service_worker.cmake
set(digests "")
set(quoted "'./'")
foreach(name IN LISTS FILES)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND quoted ", '${name}'")
endforeach()
string(SHA256 site_hash "${digests}")
string(SUBSTRING "${site_hash}" 0 16 MARBETO_SITE_HASH)
set(MARBETO_SITE_FILES "${quoted}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
