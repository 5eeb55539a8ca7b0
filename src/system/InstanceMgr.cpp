/*
 * Supplies the connection, either newly created or handed in.
 */
#include "system/InstanceMgr.h"

// The timer is declared before the handler, so it already exists here.
CInstanceMgr::CInstanceMgr() : m_pNetHandler(CreateNC(*m_pNormalTimer)) {}

CInstanceMgr::CInstanceMgr(std::unique_ptr<INetHandler> net) : m_pNetHandler(std::move(net)) {}
