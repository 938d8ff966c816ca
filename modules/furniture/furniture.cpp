/*
 * Adds the seven furniture windows to the registry, each under its shown title paired with the
 * function that makes its definition.
 */
#include "modules/furniture/furniture.hpp"

namespace qv {

void registerFurnitureWindows(Registry& registry) {
    registry.add("滚动文字公告", noticeBarWindow);
    registry.add("客服中心", serviceCentreWindow);
    registry.add("旺旺代码生成", chatCodeWindow);
    registry.add("T自定义导行条", navigationBarWindow);
    registry.add("尾页模块", footerWindow);
    registry.add("多功能店招", shopSignWindow);
    registry.add("留言版", messageBoardWindow);
}

}  // namespace qv
