#include "state/house/StateMyHouse.h"

#include "scene/stage/StageScene.h"

CStateMyHouse::CStateMyHouse() = default;

CStateMyHouse::~CStateMyHouse() = default;

void CStateMyHouse::PreLoad() {}

void CStateMyHouse::Initialize() {}

void CStateMyHouse::MainStep() {}

void CStateMyHouse::Leave() {}
