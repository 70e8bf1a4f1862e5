# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's DEB generator: marbeto_VERSION_ARCH.deb with the version of project(), dependencies
# from dpkg-shlibdeps, and the programs stripped as Debian ships them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marbeto)
set(CPACK_PACKAGE_VENDOR "The Marbeto maintainers")
set(CPACK_PACKAGE_CONTACT "The Marbeto maintainers <sugerencias@marbeto.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://marbeto.example)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SVG icon engine draws the window's
# icon, and DejaVu Sans Condensed is the font the keys' captions are sized for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[calculator for scale modellers / calculadora para maquetistas
Marbeto is a small calculator for scale modellers, in Spanish. Beside the
keypad of a four-function calculator with square root, reciprocal and a
one-value memory, it has scale keys that divide or multiply by 24, 32, 48, 72
and 144, and unit keys that convert feet to metres and inches to millimetres,
and back. Results are shown with 15 significant digits and the decimal
separator of the user's locale. The package also holds marbeto-keys, which
drives the calculator key by key from standard input.

Marbeto es una pequeña calculadora para maquetistas y modelistas. Además del
teclado de una calculadora de cuatro operaciones con raíz cuadrada, inverso y
una memoria, tiene teclas de escala que dividen o multiplican por 24, 32, 48,
72 y 144, y teclas de unidades que pasan de pies a metros y de pulgadas a
milímetros, y a la inversa. Los resultados se muestran con 15 cifras
significativas y el separador decimal de la configuración regional. El paquete
incluye también marbeto-keys, que maneja la calculadora tecla a tecla desde la
entrada estándar.]=])

include(CPack)
