import QtQuick
import Solvane

ListFrame {
    required property EditCategories screen

    listScreen: screen
    title: "Categories"
    listName: "idCategoryListEdit"
    addName: "addCategory"
    rowHeight: 52
}
