#include "shared/UnValoresNatureza.h"
#include "shell/forms/UnDireitos.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(UnValoresNaturezaTag, TagLiberadoAndHabilitaBotaoTag)
{
    const struct {
        const char* name;
        int tag;
        bool liberado;
    } rows[] = {{"marked", 1, true}, {"zero", 0, false}, {"two", 2, false}, {"minus_one", -1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TagLiberado(row.tag), row.liberado);

        // The tag as the rights check leaves it on the button.
        QPushButton disabled, enabled;
        shell::setTagComponente(&disabled, row.tag);
        shell::setTagComponente(&enabled, row.tag);
        disabled.setEnabled(false);
        EXPECT_EQ(TagLiberado(&disabled), row.liberado);
        HabilitaBotaoTag(&disabled);
        HabilitaBotaoTag(&enabled);
        EXPECT_EQ(disabled.isEnabled(), row.liberado);
        EXPECT_TRUE(enabled.isEnabled());  // never disables
    }
    QPushButton untagged;
    untagged.setEnabled(false);
    HabilitaBotaoTag(&untagged);
    EXPECT_FALSE(untagged.isEnabled());
    EXPECT_FALSE(TagLiberado(static_cast<const QObject*>(nullptr)));
    HabilitaBotaoTag(nullptr);
}

}  // namespace
