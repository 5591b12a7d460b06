# What differs from one deployment to the next. A --config file overrides each of these at start.
set(BASE_URL "http://127.0.0.1:8642/" CACHE STRING "The sync server's base address, ending in /")
set(MOBILE_SECRET "" CACHE STRING "The access code sent with every sign-in and sign-up")
set(BASE_HELP_URL "https://help.example.org/solvane/mobile/" CACHE STRING "The help site's base address")
set(FEEDBACK_ADDRESS "feedback@example.org" CACHE STRING "The mailbox for feedback")
set(APPSTORE_REVIEW "https://store.example.org/store/search?q=solvane&so=1&c=apps" CACHE STRING "The app's store page")
set(QL_REVIEW "https://store.example.org/store/apps/developer?id=quillon" CACHE STRING "The maker's store page")
set(QL_SURVEYS "https://quillon.example.org/surveys" CACHE STRING "The survey product's web site")
set(EVERNOTE_HOST "evernote.example.org" CACHE STRING "Evernote's host, with an optional port")
set(EVERNOTE_CONSUMER_KEY "" CACHE STRING "The OAuth consumer key issued by Evernote")
set(EVERNOTE_CONSUMER_SECRET "" CACHE STRING "The OAuth consumer secret issued by Evernote")
set(EVERNOTE_CALLBACK "https://www.example.org/oauth" CACHE STRING "Where Evernote sends the user after authorising")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildValues.h.in ${PROJECT_BINARY_DIR}/generated/BuildValues.h @ONLY)
