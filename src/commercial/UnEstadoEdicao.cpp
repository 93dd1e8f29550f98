#include "commercial/UnEstadoEdicao.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnSituacoesOperacao.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <algorithm>
#include <iterator>

namespace commercial {

using platform::db::Rows;

namespace {

constexpr const char* kSempreLivres[] = {
    // the quick search of "1.Dados Gerais"
    "Lk_PesquisaOperacao", "bttConsulta", "ckbSemNossaRef", "lkTipoMovimento", "lkSituacaoDocumento", "EdtSerieDoc",
    "MaskEdit1", "DtEdit_Dt_Emissao", "btnMesmaPessoa",
    // header
    "DBEdit34", "DBEdit25", "RxDBLookupCombo6", "DBEdit5",
    // document buttons
    "btnCalcular", "btnAbrir", "btnImprimir", "btnCancelar",
    // "2.Produtos"
    "BitBtn6", "btnDetalhesArmazenagem", "btnImprimirEtiquetaEmbalagem", "btnImprimirEtiquetaProduto",
    // "9.Controle" (the two administrative moves follow their own right
    // only, never the lock: the lock would give them to the administrators'
    // group whether or not it holds them)
    "btnCriarPendencia", "btnCancelarPendencia", "btnAlterarSituacaoAberto", "btnAlterarSituacaoImpresso",
    "btnDetalhesNFe", "btnConsultarNfeSEFA", "btnConsultarSituacaoNfe", "DBEdit76", "DBEdit84", "DBEdit3", "DBEdit75",
    // "7.Detalhes Comerciais": tasks and print options
    "btnIncluirTarefa", "btnConsultarTarefas", "btnImprimirTarefa", "DBCheckBox1", "DBCheckBox4", "DBCheckBox3",
    "DBCheckBox2", "DBCheckBox5", "DBCheckBox7", "DBCheckBox9", "DBCheckBox11", "DBCheckBox12", "DBCheckBox17",
    // "5.Pagamentos"
    "DBDateEdit4",
    // "8.Dados Adicionais"
    "DBMemo10", "DBMemo11", "DBEdit37",
    // "4.Despesas"
    "curValorTotalDespesas", "curValorTotalDespesasDiretas",
};

constexpr const char* kBotoesLinha[] = {
    "btnIncluirItem",      "btnSalvarItem",      "btnExcluirItem",      "btnPesquisaProduto",       "BtnIncluirServico",
    "Btn_SalvarServico",   "BtnExcluirServico",  "btnIncluirDuplicata", "btnSalvarDuplicata",       "btnExcluirDuplicata",
    "bttIncluirSerie",     "bttSalvarSerie",     "bttExcluirSerie",     "btnGerarParc",             "btnDataHoje",
    "btnCancelarDtBaixa",  "btnSugerirTextoImpressao", "btnIncluirDespesa", "btnSalvarDespesa", "btnExcluirDespesa",
};

constexpr const char* kCabecalhoEdicao[] = {
    "RxDBLookupCombo3", "DBEdit46", "DBEdit28", "DBEdit30", "RxDBLookupCombo1", "RxDBLookupCombo9",
    "RxDBLookupCombo2", "DBEdit4",  "DBEdit2",  "DBDateEdit1", "DBEdit82", "DBDateEdit2",
};

constexpr const char* kBotoesEdicao[] = {
    "btnIncluirDuplicata", "btnExcluirDuplicata", "btnSalvarDuplicata", "btnIncluirItem",   "btnExcluirItem",
    "btnSalvarItem",       "BtnIncluirServico",   "Btn_SalvarServico",  "BtnExcluirServico", "btnIncluirDespesa",
    "btnSalvarDespesa",    "btnEditarDespesas",   "btnExcluirDespesa",  "bttIncluirSerie",  "bttSalvarSerie",
    "bttExcluirSerie",
};

template <size_t N>
bool consta(const char* const (&lista)[N], const QString& nome)
{
    return std::any_of(std::begin(lista), std::end(lista), [&](const char* n) { return nome == QLatin1String(n); });
}

}  // namespace

bool ControleSempreLivre(const QString& nome) { return consta(kSempreLivres, nome); }
bool BotaoDeLinha(const QString& nome) { return consta(kBotoesLinha, nome); }
bool CabecalhoFechadoEmEdicao(const QString& nome) { return consta(kCabecalhoEdicao, nome); }
bool BotaoReabertoEmEdicao(const QString& nome) { return consta(kBotoesEdicao, nome); }

bool ComponenteEditavel(const QString& nome, PapelControle papel, bool abre)
{
    if (ControleSempreLivre(nome))
        return false;
    if (!abre && papel == PapelControle::Botao)
        return BotaoDeLinha(nome);
    return true;
}

AcaoTrava DecideTrava(const QString& nome, PapelControle papel, bool abre, bool walk, int situacao, bool administrador,
                      bool marcado)
{
    AcaoTrava a;
    if (walk && ComponenteEditavel(nome, papel, abre)) {
        if (papel == PapelControle::Botao) {
            if (!abre)
                a = {true, false};
            else if (administrador || marcado)
                a = {true, true};
        } else {
            a = {true, abre};
        }
    }
    // Being edited: the header stays closed, the lines open where allowed.
    if (situacao == 6) {
        if (CabecalhoFechadoEmEdicao(nome))
            a = {true, false};
        else if (papel == PapelControle::Botao && BotaoReabertoEmEdicao(nome) && marcado)
            a = {true, true};
    }
    return a;
}

int SituacaoAoAbrir(int situacao)
{
    switch (situacao) {
    case 0: return 0;
    case 3:
    case 4:
    case 5:
    case 7: return 6;
    default: return 1;
    }
}

ResultadoAbrir PreparaAbrirDocumento(int idNfComercio)
{
    auto& tr = transacaoTelas();
    const Rows l = firstRow(tr,
                            QStringLiteral("select id_st_nf, id_comissao_gerada, id_situacao_orcamento from "
                                           "mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return {};
    const int situacao = l[0].asInteger();
    if (!l[1].isNull() && !l[1].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Este documento não pode ser aberto pois já foi gerado pagamento das comissões "
                                            "de venda,\rconforme protocolo de pagto nº ")
                             + l[1].asString());
    fiscal::VerificaNFeProtocolada(tr, idNfComercio);
    if ((situacao == 3 || situacao == 5) && l[2].asInteger() != 0)
        VerificaFaseNaoEditavel(l[2].asInteger());

    if (ExcluiComissaoDocumento(idNfComercio, tr) != 0) {
        tr.commitWork();
        return {};
    }
    tr.commitWork();
    const int nova = SituacaoAoAbrir(situacao);
    if (nova == 6)
        finance::RestauraTiposMovimentoNatureza(idNfComercio);  // committed with its log row
    return {true, nova};
}

}  // namespace commercial
