/*
 * On each frame with the primary pointer held, casts its position against the interface and, when
 * nothing is hit, has UIManager close all panels.
 */
#include "ui/UIClosePanels.h"

#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIManager.h"

void UIClosePanels::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void UIClosePanels::Update() {
    const zt::Input::Pointer pointer = zt::Input::primary();
    if (!pointer.held) return;
    if (!zt::EventSystem::RaycastAll(pointer.position).empty()) return;
    if (auto* ui = UIManager::instance.get()) ui->CloseAllPanels();
}
