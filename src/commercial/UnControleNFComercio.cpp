#include "commercial/UnControleNFComercio.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnTarefasOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"

#include <QDateTime>
#include <QRegularExpression>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Transaction;
using shared::mainConnection;

namespace commercial {

SituacaoNF situacaoDe(int idStNf)
{
    if (idStNf < 1 || idStNf > 7)
        return SituacaoNF::Nenhuma;
    return static_cast<SituacaoNF>(idStNf);
}

bool permiteEditarLinhas(SituacaoNF s) { return s == SituacaoNF::Aberto || s == SituacaoNF::EmEdicao; }

bool situacaoPendente(SituacaoNF s)
{
    return s == SituacaoNF::Aberto || s == SituacaoNF::Calculado || s == SituacaoNF::EmEdicao;
}

bool situacaoFinalizada(SituacaoNF s)
{
    return s == SituacaoNF::Impresso || s == SituacaoNF::Cancelado || s == SituacaoNF::Arquivado;
}

CorSituacao corSituacao(SituacaoNF s)
{
    switch (s) {
    case SituacaoNF::Aberto:
    case SituacaoNF::EmEdicao:
        return CorSituacao::Amarelo;
    case SituacaoNF::Calculado:
        return CorSituacao::Verde;
    case SituacaoNF::Impresso:
    case SituacaoNF::Arquivado:
        return CorSituacao::Preto;
    case SituacaoNF::Cancelado:
    case SituacaoNF::Excluido:
        return CorSituacao::Vermelho;
    case SituacaoNF::Nenhuma:
        break;
    }
    return CorSituacao::Padrao;
}

QString captionCalcular(AcaoCalcular a)
{
    return a == AcaoCalcular::Calcular ? QStringLiteral("Calcular Documento") : QStringLiteral("Recalcular Documento");
}

QString captionAbrir(AcaoAbrir a)
{
    switch (a) {
    case AcaoAbrir::Abrir:
        return QStringLiteral("Abrir");
    case AcaoAbrir::Editar:
        return QStringLiteral("Editar");
    case AcaoAbrir::Reeditar:
        break;
    }
    return QStringLiteral("Reeditar");
}

QString captionImprimir(AcaoImprimir a)
{
    switch (a) {
    case AcaoImprimir::Imprimir:
        return QStringLiteral("Imprimir");
    case AcaoImprimir::Arquivar:
        return QStringLiteral("Arquivar");
    case AcaoImprimir::Reimprimir:
        break;
    }
    return QStringLiteral("Reimprimir");
}

BotoesSituacao StatusBotoes(const EntradaBotoesSituacao& e)
{
    const auto pode = [&](const QString& b) { return e.permitido ? e.permitido(b) : false; };
    BotoesSituacao r;
    r.abrir = e.abrirAnterior;
    // For any situation first.
    r.btnCalcular.habilitado = pode(botao::Calcular);
    r.btnImprimir.habilitado = false;
    r.btnCancelar.habilitado = false;
    r.btnAbrir.hint = QStringLiteral("Alterar a situação deste documento para EM EDIÇÃO (Alt + A)");
    r.btnCopiar.habilitado = pode(botao::Copiar);
    r.btnEnderecos.habilitado = false;
    r.btnContato.habilitado = false;

    switch (e.situacao) {
    case SituacaoNF::Aberto:
        r.abrir = AcaoAbrir::Abrir;
        r.calcular = AcaoCalcular::Calcular;
        r.btnCalcular.hint = QStringLiteral("Calcular os valores e fechar este documento (Alt + C)");
        r.btnImprimir.habilitado = pode(botao::Imprimir);
        r.btnEnderecos.habilitado = pode(botao::Enderecos);
        r.btnContato.habilitado = pode(botao::Contato);
        break;
    case SituacaoNF::Calculado:
        r.abrir = AcaoAbrir::Abrir;
        r.btnAbrir.hint = QStringLiteral("Alterar a situação deste documento para ABERTO (Alt + A)");
        r.btnCalcular.habilitado = false;
        r.btnImprimir.habilitado = e.direitoImprimir;
        break;
    case SituacaoNF::Impresso:
        r.abrir = AcaoAbrir::Editar;
        r.btnCalcular.habilitado = false;
        r.imprimir = AcaoImprimir::Reimprimir;
        r.btnImprimir.hint = QStringLiteral("Reimprimir este documento (Alt + I)");
        r.btnImprimir.habilitado = pode(botao::Imprimir);
        r.btnCancelar.habilitado = pode(botao::Cancelar);
        break;
    case SituacaoNF::Cancelado:
        r.btnCalcular.habilitado = false;
        break;
    case SituacaoNF::Arquivado:
        r.abrir = AcaoAbrir::Reeditar;
        r.btnCalcular.habilitado = false;
        r.btnImprimir.habilitado = e.temModeloAuxiliar && pode(botao::Imprimir);
        break;
    case SituacaoNF::EmEdicao:
        r.calcular = AcaoCalcular::Recalcular;
        r.btnCalcular.hint = QStringLiteral("Recalcular os valores e arquivar este documento (Alt + C)");
        r.btnImprimir.habilitado = pode(botao::Imprimir);
        r.btnEnderecos.habilitado = pode(botao::Enderecos);
        r.btnContato.habilitado = pode(botao::Contato);
        break;
    case SituacaoNF::Excluido:
        r.abrir = AcaoAbrir::Reeditar;
        r.btnCalcular.habilitado = false;
        break;
    case SituacaoNF::Nenhuma:
        break;
    }

    // By the operation type's print flag.
    if (!e.imprimeNota) {
        r.imprimir = AcaoImprimir::Arquivar;
        r.btnImprimir.hint = QStringLiteral("Arquivar este documento (Alt + I)");
    } else if (e.situacao == SituacaoNF::Cancelado) {
        r.btnImprimir.habilitado = pode(botao::Imprimir);
    } else if (e.situacao == SituacaoNF::Impresso) {
        r.abrir = AcaoAbrir::Reeditar;
        r.imprimir = AcaoImprimir::Reimprimir;
        r.btnImprimir.habilitado = pode(botao::Imprimir);
        r.btnImprimir.hint = QStringLiteral("Reimprimir este documento (Alt + I)");
    } else {
        r.imprimir = AcaoImprimir::Imprimir;
        r.btnImprimir.hint = QStringLiteral("Imprimir este documento (Alt + I)");
    }

    // The operation type's adaptation: a printed document that may not be
    // altered stays closed, as do the editable situations.
    const bool fechado = e.situacao == SituacaoNF::Aberto || e.situacao == SituacaoNF::EmEdicao ||
                         (e.situacao == SituacaoNF::Impresso && !e.alterarDocumento);
    r.btnAbrir.habilitado = !fechado && pode(botao::Abrir);
    return r;
}

EstadoBarra AtualizaBarraRegistro(const EntradaBarra& e)
{
    EstadoBarra b;
    if (!e.abrirDataSetN) {
        if (!e.excluir)
            b.excluir = false;
        if (e.estado == EstadoCabecalho::Inserindo && !e.incluir) {
            b.cancelaInsercao = true;
            b.incluir = false;
            return b;
        }
        if (e.estado == EstadoCabecalho::Editando && !e.alterar) {
            b.cancelaEdicao = true;
            return b;
        }
        switch (e.estado) {
        case EstadoCabecalho::Inserindo:
            if (!e.modoConsulta) {
                b.incluir = e.incluir;
                b.salvar = true;
                b.cancelar = true;
                b.excluir = false;
            }
            b.navegacao = false;
            break;
        case EstadoCabecalho::Editando:
            if (!e.modoConsulta) {
                b.incluir = e.incluir;
                b.salvar = true;
                b.excluir = e.excluir;
                b.cancelar = true;
            }
            b.navegacao = false;
            break;
        case EstadoCabecalho::Navegando:
        case EstadoCabecalho::Inativo:
            if (e.visaoTabela) {
                b.incluir = false;
                b.salvar = false;
                b.excluir = false;
            } else if (!e.modoConsulta) {
                b.incluir = e.incluir;
                b.excluir = e.excluir;
                b.salvar = false;
            }
            b.cancelar = false;
            b.navegacao = true;
            break;
        }
        // Without rows there is nothing to move to, sort or delete.
        if (!e.temLinhas) {
            b.navegacao = false;
            b.ordena = false;
            b.excluir = false;
        } else {
            b.ordena = true;
        }
    }
    if (e.modoConsulta) {
        b.incluir = false;
        b.salvar = false;
        b.excluir = false;
        b.cancelar = false;
    }
    return b;
}

// --- header filter ------------------------------------------------------------------

namespace {

struct ColunaInfo {
    ColunaFiltro coluna;
    const char* nome;
};

constexpr ColunaInfo kColunas[] = {
    {ColunaFiltro::IdNfComercio, "id_nf_comercio"},   {ColunaFiltro::NrNotaFiscal, "nr_nota_fiscal"},
    {ColunaFiltro::SerieNf, "ds_serie_nf"},           {ColunaFiltro::DtEmissao, "dt_emissao"},
    {ColunaFiltro::IdNatOperacao, "id_nat_operacao"}, {ColunaFiltro::IdStNf, "id_st_nf"},
    {ColunaFiltro::IdTpMovEstoque, "id_tp_mov_estoque"}, {ColunaFiltro::IdDestinatario, "id_destinatario_remetente"},
    {ColunaFiltro::IdVendedor, "id_vendedor"},
};

const char* nomeColuna(ColunaFiltro c)
{
    for (const auto& i : kColunas)
        if (i.coluna == c)
            return i.nome;
    return "id_nf_comercio";
}

}  // namespace

FiltroCabecalho filtroBuscaRapida(const BuscaRapida& b)
{
    FiltroCabecalho f;
    const QString numero = b.numero.trimmed();
    if (!numero.isEmpty()) {
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
        if (!digitos.match(numero).hasMatch()) {
            platform::ui::showWarning(QStringLiteral("Informe apenas dígitos no Nº do Documento."));
            throw platform::SilentAbort();
        }
        f.e(ColunaFiltro::NrNotaFiscal, numero.toInt());
    }
    if (!b.serie.isEmpty())
        f.e(ColunaFiltro::SerieNf, b.serie);
    if (b.emissao.isValid())
        f.e(ColunaFiltro::DtEmissao, b.emissao);
    if (b.idNatOperacao != 0)
        f.e(ColunaFiltro::IdNatOperacao, b.idNatOperacao);
    if (b.idStNf != 0)
        f.e(ColunaFiltro::IdStNf, b.idStNf);
    if (b.idTpMovEstoque != 0)
        f.e(ColunaFiltro::IdTpMovEstoque, b.idTpMovEstoque);
    return f;
}

SqlFiltro SqlFiltroCabecalho(int codusuario, int idVendedorRestrito, const FiltroCabecalho& filtro)
{
    SqlFiltro r;
    r.sql = QStringLiteral(" select mc.* from mov_nf_comercio mc inner join tmp_nat_operacao_usuario tmp on "
                           "(tmp.id_nat_operacao = mc.id_nat_operacao and tmp.id_usuario = %1)")
                .arg(codusuario);
    int n = 0;
    for (const auto& c : filtro.condicoes) {
        const QString p = QStringLiteral("p%1").arg(n);
        r.sql += (n == 0 ? QStringLiteral(" where ") : QStringLiteral(" and "));
        if (c.valor.typeId() == QMetaType::QVariantList) {
            // A list of values: any of them, each bound.
            QStringList marcas;
            const QVariantList valores = c.valor.toList();
            for (int k = 0; k < valores.size(); ++k) {
                const QString pk = p + QStringLiteral("_%1").arg(k);
                marcas << QLatin1Char(':') + pk;
                r.parametros.insert(pk, valores[k]);
            }
            r.sql += QStringLiteral("mc.%1 in (%2)").arg(QLatin1String(nomeColuna(c.coluna)), marcas.join(QStringLiteral(", ")));
        } else {
            r.sql += QStringLiteral("mc.%1 = :%2").arg(QLatin1String(nomeColuna(c.coluna)), p);
            r.parametros.insert(p, c.valor);
        }
        ++n;
    }
    if (idVendedorRestrito > 0) {
        r.sql += (n == 0 ? QStringLiteral(" where ") : QStringLiteral(" and "));
        r.sql += QStringLiteral("(mc.id_vendedor = %1)").arg(idVendedorRestrito);
    }
    r.sql += QStringLiteral(" order by mc.dt_emissao desc, mc.ds_serie_nf, mc.nr_nota_fiscal desc");
    return r;
}

QString CondicaoFixaCabecalho(int idVendedorRestrito)
{
    return idVendedorRestrito > 0 ? QStringLiteral(" and (mc.id_vendedor = %1)").arg(idVendedorRestrito) : QString();
}

int VendedorRestricaoOperacao(int codusuario)
{
    const shared::SingleRow u(QStringLiteral("select ST_RESTRICAO_NF, ID_PESSOA from SIS_USUARIO where ID_USUARIO = %1")
                                  .arg(codusuario));
    if (!u.found() || u.text(QStringLiteral("ST_RESTRICAO_NF")) != QLatin1String("S"))
        return 0;
    return u.integer(QStringLiteral("ID_PESSOA"));
}

std::optional<FiltroCabecalho> filtroProcuraRegistro(const QString& pedido)
{
    const int virgula = pedido.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return std::nullopt;
    const QString coluna = pedido.left(virgula).trimmed().toLower();
    const QString valor = pedido.mid(virgula + 1).trimmed();
    if (coluna == QLatin1String("id_nf_comercio") && valor == QLatin1String("0"))
        return std::nullopt;
    for (const auto& i : kColunas) {
        if (coluna != QLatin1String(i.nome))
            continue;
        FiltroCabecalho f;
        if (i.coluna == ColunaFiltro::SerieNf) {
            f.e(i.coluna, valor);
        } else if (i.coluna == ColunaFiltro::DtEmissao) {
            const QDate d = QDate::fromString(valor, Qt::ISODate);
            if (!d.isValid())
                return std::nullopt;
            f.e(i.coluna, d);
        } else if (i.coluna == ColunaFiltro::IdNfComercio && valor.contains(QLatin1Char(';'))) {
            // Several documents at once: "id_nf_comercio,12;13".
            QVariantList ids;
            for (const QString& parte : valor.split(QLatin1Char(';'))) {
                bool ok = false;
                const int id = parte.trimmed().toInt(&ok);
                if (!ok)
                    return std::nullopt;
                ids << id;
            }
            f.e(i.coluna, ids);
        } else {
            bool ok = false;
            const int id = valor.toInt(&ok);
            if (!ok)
                return std::nullopt;
            f.e(i.coluna, id);
        }
        return f;
    }
    return std::nullopt;
}

// --- tabs ---------------------------------------------------------------------------------

QString nomePagina(Aba a)
{
    switch (a) {
    case Aba::Principal:
        return QStringLiteral("Principal");
    case Aba::Itens:
        return QStringLiteral("Itens");
    case Aba::Servicos:
        return QStringLiteral("Serviços");
    case Aba::Despesas:
        return QStringLiteral("Despesas Extras");
    case Aba::Parcelas:
        return QStringLiteral("Parcelas");
    case Aba::InfTecnicas:
        return QStringLiteral("Informações Técnicas");
    case Aba::InfComerciais:
        return QStringLiteral("Informações Comerciais");
    case Aba::InfAdicionais:
        return QStringLiteral("Informações Adicionais");
    case Aba::Controle:
        break;
    }
    return QStringLiteral("Controle");
}

PassosAba passosAba(Aba nova)
{
    switch (nova) {
    case Aba::Principal:
        return {true, false, true};
    case Aba::InfAdicionais:
    case Aba::Controle:
        return {false, true, false};
    default:
        return {true, true, false};
    }
}

QString CaptionForm(const QString& serie, const QString& numero, const QString& pessoa)
{
    return QStringLiteral("Operações Comerciais - Série: ") + serie.trimmed() + QStringLiteral(" - ") +
           QStringLiteral("Nº Doc: ") + numero.trimmed() + QStringLiteral(" - ") + pessoa.trimmed();
}

// --- the controller ---------------------------------------------------------------------

ControleNFComercio::ControleNFComercio(TdmProdutos& dm, TelaOperacaoComercial& tela) : dm_(dm), tela_(tela) {}

int ControleNFComercio::ExecutaFiltroSQL(const FiltroCabecalho& filtro)
{
    auto& nf = dm_.IBQ_NF_Comercio;
    const SqlFiltro s = SqlFiltroCabecalho(codusuario, idVendedorRestrito, filtro);
    nf.close();
    nf.setSql(s.sql);
    for (auto it = s.parametros.cbegin(); it != s.parametros.cend(); ++it)
        nf.setParam(it.key(), it.value());
    nf.disableControls();
    try {
        nf.open();
    } catch (...) {
        nf.enableControls();
        throw;
    }
    nf.enableControls();
    filtro_ = filtro;
    tela_.redesenha();
    nf.fetchAll();
    return nf.recordCount();
}

void ControleNFComercio::AplicaFiltroInicial(const QString& procuraRegistro)
{
    const auto pedido = filtroProcuraRegistro(procuraRegistro);
    ProcuraRegistro.clear();
    if (pedido) {
        ExecutaFiltroSQL(*pedido);
        return;
    }
    // No row until the user asks: a condition that holds for none.
    ExecutaFiltroSQL(FiltroCabecalho{}.e(ColunaFiltro::IdNfComercio, 0));
    filtro_ = {};
}

int ControleNFComercio::bttConsulta(const BuscaRapida& busca, const EntradaBotoesSituacao& base)
{
    SalvaEdicoesPendentes();
    const int n = ExecutaFiltroSQL(filtroBuscaRapida(busca));
    auto& nf = dm_.IBQ_NF_Comercio;
    nf.first();
    iIdNfComercio = nf.isEmpty() ? 0 : nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    atualizaBotoes(base);
    return n;
}

void ControleNFComercio::atualizaIds()
{
    auto& nf = dm_.IBQ_NF_Comercio;
    if (!nf.active() || nf.isEmpty()) {
        iIdNfComercio = iIdPessoa = iIdNatOperacao = iIdEmpresa = 0;
        return;
    }
    iIdNfComercio = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    iIdPessoa = nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger();
    iIdNatOperacao = nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    iIdEmpresa = nf.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger();
}

static bool emEdicao(const DataSet& ds)
{
    return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert;
}

void ControleNFComercio::pcChange(Aba nova)
{
    const Aba anterior = paginaAtual;
    if (emEdicao(dm_.IBQ_NF_Comercio))
        tela_.salvaBarra();
    ProcuraRegistro = QStringLiteral("id_nf_comercio,") + QString::number(iIdNfComercio);
    atualizaIds();
    const PassosAba p = passosAba(nova);
    if (p.salvaLinhaDeixada && anterior != nova && tela_.linhaPendente(anterior))
        tela_.salvaLinha(anterior);
    paginaAtual = nova;
    if (p.salvaCabecalho)
        tela_.salvaBarra();
    tela_.mostraBarra(p.barraVisivel);
    tela_.preparaAba(nova);
}

void ControleNFComercio::selecionaAbaAtalho(Aba nova)
{
    if (emEdicao(dm_.IBQ_NF_Comercio))
        tela_.salvaBarra();
    atualizaIds();
    paginaAtual = nova;
    // The page shows the current document's lines and its lists, as a click
    // on its tab does.
    tela_.preparaAba(nova);
}

void ControleNFComercio::SalvaEdicoesPendentes()
{
    if (paginaAtual != Aba::Principal && tela_.linhaPendente(paginaAtual))
        tela_.salvaLinha(paginaAtual);
    if (emEdicao(dm_.IBQ_NF_Comercio))
        tela_.salvaBarra();
}

QString Fc_VendedorTralvena(int idVendedor)
{
    if (idVendedor <= 0)
        return QStringLiteral("N");
    const shared::SingleRow r(
        QStringLiteral("select ST_VENDEDOR_TRALVENA from CAD_PESSOA where ID_PESSOA = %1").arg(idVendedor));
    return r.found() && r.text() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

void ControleNFComercio::StatusNF(int iStatus)
{
    auto& nf = dm_.IBQ_NF_Comercio;
    tela_.redesenha();
    if (!emEdicao(nf))
        nf.edit();
    const int idNat = nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    const shared::EfeitosSituacao e = shared::EfeitosMudancaSituacao(
        iStatus, NaturezaExportaTralvena(idNat),
        Fc_VendedorTralvena(nf.fieldByName(QStringLiteral("ID_VENDEDOR")).asInteger()) == QLatin1String("S"));
    if (e.recusaVendedor) {
        platform::ui::showWarning(shared::MensagemVendedorSemExportacao());
        nf.cancel();
        throw platform::SilentAbort();
    }
    nf.setFieldValue(QStringLiteral("ID_ST_NF"), iStatus);
    if (e.marcaExportacao) {
        nf.setFieldValue(QStringLiteral("ST_ENVIAR_TRALVENA"), QStringLiteral("S"));
        MarcaPessoaEnviarTralvena(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger());
        MarcaProdutosEnviarTralvena(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger());
    }
    if (e.limpaCancelamento)
        nf.setFieldValue(QStringLiteral("DH_CANCEL_NFE"), QVariant());
    else if (e.marcaCancelamento)
        nf.setFieldValue(QStringLiteral("DH_CANCEL_NFE"), shared::agoraEmpresa());
    if (!tela_.salvaBarra())
        SalvaOperacao(dm_);
}

void ControleNFComercio::atualizaBotoes(const EntradaBotoesSituacao& base)
{
    EntradaBotoesSituacao e = base;
    auto& nf = dm_.IBQ_NF_Comercio;
    e.situacao = (nf.active() && !nf.isEmpty()) || nf.state() == DataSetState::Insert
                     ? situacaoDe(nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger())
                     : SituacaoNF::Nenhuma;
    e.abrirAnterior = botoes.abrir;
    botoes = StatusBotoes(e);
    tela_.aplicaBotoesSituacao(botoes);
}

namespace {
DialogoSaidaPendente& dialogoSaidaPendente()
{
    static DialogoSaidaPendente d;
    return d;
}
}  // namespace

void setDialogoSaidaPendente(DialogoSaidaPendente dialogo) { dialogoSaidaPendente() = std::move(dialogo); }

bool ControleNFComercio::ConfirmaSaidaDocumentoPendente(int idStNf)
{
    if (!situacaoPendente(situacaoDe(idStNf)))
        return true;
    if (const auto& dialogo = dialogoSaidaPendente())
        return dialogo();
    return platform::ui::messageBox(QStringLiteral("Este documento ainda está pendente. Deseja sair mesmo assim?"),
                                    platform::ui::Icon::Question, platform::ui::Yes | platform::ui::No,
                                    QStringLiteral("DOCUMENTO PENDENTE"), platform::ui::No) == platform::ui::Yes;
}

bool ControleNFComercio::ConfirmaEdicoesAoFechar(bool perguntar)
{
    auto& nf = dm_.IBQ_NF_Comercio;
    std::vector<Aba> linhas;
    for (int a = int(Aba::Itens); a <= int(Aba::Controle); ++a)
        if (tela_.linhaPendente(Aba(a)))
            linhas.push_back(Aba(a));
    if (linhas.empty() && !emEdicao(nf))
        return true;

    const int resposta = perguntar ? platform::ui::messageBox(QStringLiteral("Salvar alterações ?"), platform::ui::Icon::Question,
                                                              platform::ui::Yes | platform::ui::No | platform::ui::Cancel)
                                   : int(platform::ui::Yes);
    if (resposta == platform::ui::No) {
        for (Aba a : linhas)
            tela_.descartaLinha(a);
        if (emEdicao(nf))
            nf.cancel();
        return true;
    }
    if (resposta != platform::ui::Yes)
        return false;
    // The lines first, then the header, as a tab change saves them.
    for (Aba a : linhas) {
        tela_.salvaLinha(a);
        if (tela_.linhaPendente(a))
            return false;
    }
    if (emEdicao(nf)) {
        if (!tela_.salvaBarra())
            SalvaOperacao(dm_);
        if (emEdicao(nf))
            return false;
    }
    return true;
}

// --- phases ---------------------------------------------------------------------------------

const std::vector<EventoFase>& eventosFase()
{
    static const std::vector<EventoFase> eventos = {
        {-145, "Documento Principal", "Na Inclusão do documento"},
        {-146, "Documento Principal", "Após calcular o documento"},
        {-147, "Documento Principal", "Após imprimir o documento"},
        {-148, "Documento Principal", "Após cancelar o documento"},
        {-149, "Documento Principal", "Após devolver os produtos"},
        {-150, "Documento Principal", "Após cancelar a devolução"},
        {-151, "Documento Principal", "Após imprimir o Mapa da Embalagem"},
        {-152, "Documento Principal", "Quando aguarda chegada na armazenagem"},
        {-153, "Documento Principal", "Quando está em falta na armazenagem"},
        {-154, "Documento de Origem", "Após duplicar o documento"},
        {-155, "Documento de Origem", "Após cancelar o documento"},
        {-156, "Documento de Origem", "Após devolver os produtos"},
        {-157, "Documento de Origem", "Após excluir o documento"},
    };
    return eventos;
}

QMap<int, int> LeFasesNatureza(int idNatOperacao)
{
    QMap<int, int> r;
    for (platform::db::Rows q =
             open(mainConnection().IBT_Gen,
                  QStringLiteral("select maf.id_evento_fase, maf.id_situacao_orcamento from mov_atualizacao_fase_doc maf"
                                 " where maf.id_nat_operacao = :nat order by maf.id_evento_fase"),
                  {{"nat", idNatOperacao}});
         !q.eof(); q.next())
        if (!q[1].isNull())
            r.insert(q[0].asInteger(), q[1].asInteger());
    return r;
}

OpcoesLista FasesProcesso(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_situacao_orcamento, ds_situacao_orcamento from fix_situacao_orcamento"
                                       " order by ds_situacao_orcamento"));
}

void GravaFasesNatureza(int idNatOperacao, const QMap<int, int>& fases)
{
    Transaction tr(&mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("delete from mov_atualizacao_fase_doc where id_nat_operacao = :nat"), {{"nat", idNatOperacao}});
    const QString insere = QStringLiteral(
        "insert into mov_atualizacao_fase_doc (id_atualizacao_fase_doc, id_nat_operacao, id_evento_fase, id_situacao_orcamento)"
        " values (:chave, :nat, :evento, :fase)");
    for (const auto& ev : eventosFase()) {
        const auto it = fases.constFind(ev.id);
        if (it == fases.cend() || it.value() == 0)
            continue;
        exec(tr, insere,
             {{"chave", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_ATUALIZACAO_FASE_DOC_ID"))},
              {"nat", idNatOperacao},
              {"evento", ev.id},
              {"fase", it.value()}});
    }
    tr.commit();
}

}  // namespace commercial
