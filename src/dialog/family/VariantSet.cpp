/*
 * Looks up numbered controls into one row per variant, then activates the row of the wanted number
 * and deactivates the rest; Bind has to come first, as without rows Show can only store -1.
 */
#include "dialog/family/VariantSet.h"

#include "base/Format.h"

void CVariantSet::Bind(const CUiScope& scope, std::initializer_list<const char*> formats, int count, int first) {
    m_nFirst = first;
    m_nShown = -1;
    m_variants.assign(static_cast<size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        for (const char* format : formats) {
            m_variants[static_cast<size_t>(i)].push_back(scope.Find(Format(format, first + i)));
        }
    }
}

void CVariantSet::Show(int n) {
    m_nShown = Controls(n) ? n : -1;
    for (size_t i = 0; i < m_variants.size(); ++i) {
        const bool shown = static_cast<int>(i) + m_nFirst == m_nShown;
        for (const CtlHandle<>& control : m_variants[i]) control.SetActive(shown);
    }
}

const std::vector<CtlHandle<>>* CVariantSet::Controls(int n) const {
    // With first 1 and three variants, number 3 gives index 2, while 0 and 4 give null.
    const int index = n - m_nFirst;
    if (index < 0 || index >= static_cast<int>(m_variants.size())) return nullptr;
    return &m_variants[static_cast<size_t>(index)];
}
