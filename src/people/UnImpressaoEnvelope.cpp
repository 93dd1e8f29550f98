#include "people/UnImpressaoEnvelope.h"

#include "platform/core/Messages.h"

namespace people {

namespace {
AbreImpressaoEnvelope& abridor()
{
    static AbreImpressaoEnvelope f;
    return f;
}
}  // namespace

void setAbreImpressaoEnvelope(AbreImpressaoEnvelope abre) { abridor() = std::move(abre); }

// Without an opener (a program that leaves the printing area out) the
// user is told that labels and envelopes are not available.
void ImprimeEnvelopeEndereco(TipoImpressaoEnvelope tipo, const DadosEnvelope& dados)
{
    if (!abridor()) {
        platform::ui::showInfo(QStringLiteral("A impressão de etiquetas e envelopes ainda não está disponível nesta "
                                              "versão do sistema."));
        return;
    }
    abridor()(tipo, dados);
}

QString FormataCEPEnvelope(const QString& cep)
{
    const QString c = cep.trimmed();
    if (c.size() != 8)
        return c;
    return c.left(5) + QLatin1Char('-') + c.mid(5);
}

}  // namespace people
