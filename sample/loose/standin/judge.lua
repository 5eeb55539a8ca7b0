-- The judge script that the stand-in server sends. docs/formats/judge-script.md has the contract.

function IsAutoPlay()
    return false
end

-- Note modes. A delta is the distance from the note in ticks, 48 to the beat.

local MISS, BAD, COOL, PERFECT = 1, 2, 3, 4

-- The largest deltas that are still perfect, cool and bad.
local KEYBOARD = { 5, 10, 16 }
local BY_INPUT_MODE = { [0] = { 6, 15, 20 }, [1] = KEYBOARD, [2] = { 6, 18, 25 } }
local DRUM = { 5, 13, 19 }
local BIG_DRUM = { 19, 19, 19 }

local function grade(delta, windows)
    if delta <= windows[1] then return PERFECT end
    if delta <= windows[2] then return COOL end
    if delta <= windows[3] then return BAD end
    return MISS
end

-- Luck is spent only where it helps.
local function withLuck(result, lucky)
    if lucky and result < COOL then return PERFECT, false end
    return result, lucky
end

function ChoseJudgeResult(delta, lucky, lane, marked, markUsed, showTime, inputMode)
    if showTime then return PERFECT, lucky end
    return withLuck(grade(delta, BY_INPUT_MODE[inputMode] or KEYBOARD), lucky)
end

function ChoseDrumJudgeResult(delta, lucky, bigDrum)
    return withLuck(grade(delta, bigDrum and BIG_DRUM or DRUM), lucky)
end

-- Only the move-up line, on lane 6, has a grade above perfect.
function ChoseMoveupJudgeResult(delta, lane)
    if lane == 6 and delta <= 1 then return 5 end
    return grade(delta, KEYBOARD)
end

-- Key-sequence mode. Here 0 is the best grade, and the judge point lies where the bar's phase wraps from 1 to 0.

local SEQUENCE_MISS = 4
local PHASE_WINDOWS = { 0.02, 0.04, 0.07, 0.11 }
local ROW_KEYS = 22

m_currPanjung = SEQUENCE_MISS

function setmiss()
    m_currPanjung = SEQUENCE_MISS
    return m_currPanjung
end

initPanjung = setmiss

function updatePanjung(phase)
    local distance = math.min(phase % 1, 1 - phase % 1)
    for index, window in ipairs(PHASE_WINDOWS) do
        if distance <= window then
            m_currPanjung = index - 1
            return
        end
    end
    setmiss()
end

function perfect() return m_currPanjung == 0 end
function great() return m_currPanjung == 1 end
function cool() return m_currPanjung == 2 end
function bad() return m_currPanjung == 3 end
function miss() return m_currPanjung == SEQUENCE_MISS end

-- The other negative indices are finishing moves.
function isInvalidIndex(index)
    return index == -1
end

-- The offered row's keys are followed by the typed row's.
function CompareHead(typedCount, ...)
    local keys = { ... }
    for i = 1, math.min(typedCount, ROW_KEYS) do
        if keys[i] ~= keys[ROW_KEYS + i] then return false end
    end
    return true
end

function CompareAll(offeredCount, typedCount, ...)
    return typedCount > 0 and typedCount == offeredCount and CompareHead(typedCount, ...)
end

function SetTestMode0() return false end
function SetTestMode1() end
