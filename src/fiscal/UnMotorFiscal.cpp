#include "fiscal/UnMotorFiscal.h"

namespace fiscal {

bool PisCofinsExtintos(const QDate& emissao) { return emissao.isValid() && emissao >= QDate(2027, 1, 1); }

using platform::ui::Icon;

bool DecisoesCalculo::excluirQuantidadeZero()
{
    return platform::ui::askYesNo(QStringLiteral("Excluir os produtos com Quantidade zero?"));
}

bool DecisoesCalculo::alterarCategoriaConsumidor(const QString& pergunta)
{
    return platform::ui::messageBox(pergunta, Icon::Warning, platform::ui::Yes | platform::ui::No)
           == platform::ui::Yes;
}

bool DecisoesCalculo::renovarValidadePreco(const QString& pergunta)
{
    return platform::ui::messageBox(pergunta, Icon::Question, platform::ui::Yes | platform::ui::No,
                                    QStringLiteral("Confirm"))
           == platform::ui::Yes;
}

bool DecisoesCalculo::alterarTotalDigitado(const QString& pergunta)
{
    return platform::ui::messageBox(pergunta, Icon::None, platform::ui::Yes | platform::ui::No) == platform::ui::Yes;
}

void DecisoesCalculo::avisar(const QString& texto, Icon icone) { platform::ui::messageBox(texto, icone); }

bool DecisoesCalculo::perguntar(const QString& pergunta, Icon icone)
{
    return platform::ui::messageBox(pergunta, icone, platform::ui::Yes | platform::ui::No) == platform::ui::Yes;
}

namespace {
std::function<int(const QString&)>& escolhaCustoDevolucao()
{
    static std::function<int(const QString&)> escolha;
    return escolha;
}
}  // namespace

void setEscolhaCustoDevolucao(std::function<int(const QString& texto)> escolha) { escolhaCustoDevolucao() = std::move(escolha); }

int DecisoesCalculo::escolherAcaoCustoDevolucao(const QString& texto)
{
    return escolhaCustoDevolucao() ? escolhaCustoDevolucao()(texto) : -1;
}

namespace {
using CaixaEscolha = std::function<QString(const QString&, const QString&, int, int)>;
CaixaEscolha& caixaEscolhaCalculo()
{
    static CaixaEscolha caixa;
    return caixa;
}
}  // namespace

void setCaixaEscolhaCalculo(CaixaEscolha caixa) { caixaEscolhaCalculo() = std::move(caixa); }

QString DecisoesCalculo::escolher(const QString& pergunta, const QString& valoresValidos, int tamanho, int largura)
{
    return caixaEscolhaCalculo() ? caixaEscolhaCalculo()(pergunta, valoresValidos, tamanho, largura) : QString();
}

QStringList NomesGanchosCalculo()
{
    return {
        QStringLiteral("ZeraIPIItens"),
        QStringLiteral("ExcluiIBSCBSDocumento"),
        QStringLiteral("GravaAliquotaICMSUFDestino"),
        QStringLiteral("AplicarRegrasIBSCBS"),
        QStringLiteral("SugereComissaoFaixaPreco"),
        QStringLiteral("MarcarAtipica"),
        QStringLiteral("VerificaOcorrenciaProduto"),
        QStringLiteral("ValidaCategoriasProdutoPessoa"),
        QStringLiteral("CalculaBaseComissao"),
        QStringLiteral("GravaPrecoComHistorico"),
        QStringLiteral("RetornaEstoqueProduto"),
        QStringLiteral("RetornaQtdePendenteAteData"),
        QStringLiteral("RetornaQtdeDocumentoAntesData"),
        QStringLiteral("RetornaQtdeDocumentoNaData"),
        QStringLiteral("RetornaPrazoEntregaCompra"),
        QStringLiteral("AtualizaDocArmazenagem"),
        QStringLiteral("ExcluiDocArmazenagem"),
        QStringLiteral("RetornaCustoMedioUnitario"),
    };
}

GanchosCalculo& ganchosCalculo()
{
    static GanchosCalculo ganchos;
    return ganchos;
}

}  // namespace fiscal
