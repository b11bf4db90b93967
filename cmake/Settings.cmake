# The settings of the build. Change one with, say:
#   cmake --preset native -DWOODSHED_PRIVACY_ADDRESS=https://example.org/privacy

set(WOODSHED_PRIVACY_ADDRESS "privacy.html" CACHE STRING
    "Address of the privacy policy; one without a scheme names a page that ships with the movies")

set(WOODSHED_STORE_ADDRESS "https://play.google.com" CACHE STRING "Scheme and host of the store")
foreach(app Quorvane Dellimoor fennatide Ostrevik Halvestra Mirrowen Tessivar)
    string(TOUPPER ${app} name)
    set(WOODSHED_STORE_ID_${name} "com.tavonel.${app}" CACHE STRING "Store identifier of ${app}")
endforeach()
set(WOODSHED_STORE_ID_WENDLECROFT "Wendlecroft" CACHE STRING "Store identifier of Wendlecroft")

set(WOODSHED_AD_APPLICATION_ID "woodshed" CACHE STRING "Advertising application identifier")
set(WOODSHED_AD_UNIT_ID "woodshed/interstitial" CACHE STRING "Ad unit of the interstitial")

option(WOODSHED_BUILD_ASSETS "Compile the movies; when off, use those of the native preset" ON)
option(WOODSHED_BUILD_FUZZERS "Build the fuzzers, which need Clang" OFF)
set(WOODSHED_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)
