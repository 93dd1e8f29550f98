#include "shared/UnTutorial.h"

#include "shared/UnWeb.h"

#include <QUrl>

namespace {

enum Site { Tutoriais, PortalComex, Confaz };

struct Pagina {
    const char* formulario;
    int topico;  // 0: any
    bool seguro;
    Site site;
    const char* caminho;
};

constexpr Pagina kPaginas[] = {
    {"frmMenuPrincipal", 1, false, Tutoriais, "/2012/11/barra-de-ferramentas.html"},
    {"frmMenuPrincipal", 2, false, Tutoriais, "/2024/10/tutorial-abertura-do-sistema.html"},
    {"frmSplash", 0, true, Tutoriais, "/2024/11/tutorial-abertura-e-encerramento-do.html"},
    {"frmPesquisaSatisfacaoQuorvel", 0, true, Tutoriais, "/2024/11/tutorial-abertura-e-encerramento-do.html"},
    {"frmCadastroPessoas", 1, false, Tutoriais, "/2024/11/tutorial-cadastro-de-pessoas.html?q=2a"},
    {"frmCadastroPessoas", 2, false, Tutoriais, "/2024/11/tutorial-cadastro-de-pessoas-detalhes.html?q=2a"},
    {"frmCadastroPessoas", 3, false, Tutoriais, "/2024/11/tutorial-cadastro-de-pessoas-tributacao.html?q=2a"},
    {"frmCadastroPessoas", 4, false, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas.html?q=2a"},
    {"frmCadastroPessoas", 5, false, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-dados.html?q=2a"},
    {"frmCadastroPessoas", 6, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-situacao.html?q=2a"},
    {"frmCadastroPessoas", 7, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-g-comissao.html?q=2a"},
    {"frmCadastroPessoas", 8, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-j-comercio.html?q=2a"},
    {"frmCadastroPessoas", 9, true, Tutoriais, "/2025/02/tutorial-cadastro-de-pessoas-3b-vendedor.html?q=3b"},
    {"frmCadastroPessoas", 10, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-h-motorista.html?q=3b"},
    {"frmCadastroPessoas", 11, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-l.html?q=3b"},
    {"frmCadastroPessoas", 12, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-i-nossa.html?q=3b"},
    {"frmCadastroPessoas", 13, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-m.html?q=4a"},
    {"frmCadastroPessoas", 14, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-n-pagto.html?q=4b"},
    {"frmCadastroPessoas", 15, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-k-servicos.html?q=4c"},
    {"frmCadastroPessoas", 16, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-contrato.html?q=4d"},
    {"frmCadastroPessoas", 17, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-o-cidades.html?q=4e"},
    {"frmCadastroPessoas", 18, true, Tutoriais, "/2025/02/tutorial-cadastro-de-pessoas-4f-outras.html?q=4f"},
    {"frmCadastroPessoas", 19, true, Tutoriais, "/2024/12/tutorial-cadastro-de-pessoas-aba-3.html?q=4g"},
    {"frmCadastroPessoas", 20, true, Tutoriais,
     "/2025/02/tutorial-cadastro-de-pessoas-aba-5-acoes.html?q=a%C3%A7%C3%B5es"},
    {"frmCadastroFonesContatos", 0, false, Tutoriais, "/2024/11/tutorial-cadastro-de-pessoas-contatos.html?q=2a"},
    {"frmCadastroEnderecoPessoas", 0, false, Tutoriais, "/2024/11/tutorial-cadastro-de-pessoas-endereco.html?q=2a"},
    {"frmOutrasAcoesOperacaoComercial", 1, false, Tutoriais, "/2021/11/tutorial-como-emitir-uma-carta-de.html"},
    {"frmCriarCartaCorrecao", 1, false, Tutoriais, "/2021/11/tutorial-como-emitir-uma-carta-de.html"},
    {"frmParGerarLancamentosContabeis", 1, true, Tutoriais, "/2025/08/tutorial-como-gerar-os-lancamentos.html"},
    {"frmSelecionarFormaPagto", 1, true, Tutoriais, "/2025/08/tutorial-como-controlar-o-desconto.html"},
    {"frmNaturezaOperacao", 1, true, Tutoriais, "/2025/11/tutorial-preenchimento-das-informacoes.html"},
    {"frmCadastroProdutos", 1, true, Tutoriais, "/2025/11/tutorial-como-incluir-automaticamente.html"},
    {"frmCadastroProdutos", 2, true, PortalComex, "/classif/#/sumario?perfil=publico"},
    {"frmCadastroProdutos", 3, true, Confaz, "/legislacao/convenios/2017/CV052_17"},
};

QString host(Site site)
{
    switch (site) {
    case Tutoriais:
        return shared::settingValue(QStringLiteral("Web/Tutoriais"));
    case PortalComex:
        return shared::settingValue(QStringLiteral("Web/PortalComex"));
    case Confaz:
        return shared::settingValue(QStringLiteral("Web/Confaz"));
    }
    return {};
}

}  // namespace

QString EnderecoTutorialFormulario(const QString& nomeFormulario, int topico)
{
    for (const Pagina& p : kPaginas) {
        if (nomeFormulario != QLatin1String(p.formulario) || (p.topico != 0 && p.topico != topico))
            continue;
        const QString h = host(p.site);
        // A host name only: anything with a scheme, path or user part is not one.
        if (h.isEmpty() || h.contains(QLatin1Char('/')) || h.contains(QLatin1Char('@')) || h.contains(QLatin1Char(' ')))
            return {};
        return (p.seguro ? QStringLiteral("https://") : QStringLiteral("http://")) + h + QLatin1String(p.caminho);
    }
    return {};
}

void AbreTutorialFormulario(const QString& nomeFormulario, int topico)
{
    const QString endereco = EnderecoTutorialFormulario(nomeFormulario, topico);
    if (!endereco.isEmpty())
        shared::openDesktopUrl(QUrl(endereco, QUrl::TolerantMode));
}
