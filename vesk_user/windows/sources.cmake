# The account windows and the widgets they are made of. The shared widgets are compiled again from their own sources,
# private to this library like everything but User and UserManager.
set(VESK_USER_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AccountDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccountPopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActivateAccountWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AutoCloseFailedBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AutoCloseMessageBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallWd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChangeDefaultPasswordWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChangePasswordWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ForgetpwdWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingWd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoginItemDelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoginWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaskWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignupWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdCheckIconButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdDropdown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdIconDropdownGray.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdIconHoverButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdLineedit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdLoading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdMessageBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcNormal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcNormalLicense.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcPro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account_forms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/auto_close_box.cpp
    ${PROJECT_SOURCE_DIR}/vesk_core/text_metrics.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/BaseDialog.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/ComboView.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/StdIconDropdown.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/StdLabel.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/dialog_geometry.cpp
    ${PROJECT_SOURCE_DIR}/vesk_widgets/owner_screen.cpp)

target_link_libraries(vesk_user PRIVATE platform_desktop)

# Pictures: those of the shared widgets come from the same manifest as theirs, under this library's own bundle name.
quelmo_add_pictures(vesk_user vesk_shared.txt vesk_user.txt)
