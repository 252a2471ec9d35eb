# Run as a script: copies FROM to TO only where TO does not exist. The program folder's database
# and settings file are the user's own once the program has run there; a newer schema reaches an
# existing database through the program's own upgrade at start, never through the build.
# The copy is written beside TO and renamed, so a build stopped half-way leaves no half file that
# would then count as existing.
if(NOT EXISTS "${TO}")
  file(COPY_FILE "${FROM}" "${TO}.laying")
  file(RENAME "${TO}.laying" "${TO}")
endif()
