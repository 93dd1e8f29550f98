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

// Pending: ImprimeEnvelopeEndereco - labels and envelopes say they are not available until a report area registers setAbreImpressaoEnvelope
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
