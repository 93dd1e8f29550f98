#include "commercial/UnImpressaoOperacao.h"

#include "commercial/UnAcoesAbasOperacao.h"
#include "shared/UnDatas.h"

#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnTarefasOperacao.h"
#include "commercial/UnTextosImpressao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "finance/UnRetencoesServico.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "commercial/UnAcessoDados.h"
#include "platform/db/Sql.h"
#include "platform/db/ShortTransaction.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnNumDocumento.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <memory>

namespace commercial {

ImpressaoDocumentos& impressaoDocumentos()
{
    static ImpressaoDocumentos d;
    return d;
}

MonitorDocumentosFiscais& monitorDocumentosFiscais()
{
    static MonitorDocumentosFiscais m;
    return m;
}

GanchosImpressao& ganchosImpressao()
{
    static GanchosImpressao g;
    return g;
}

namespace {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Params;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;

void indisponivel(const QString& rotina)
{
    platform::ui::showInfo(rotina + QStringLiteral(" ainda não está disponível nesta versão do sistema."));
}

[[noreturn]] void aborta(const QString& texto, platform::ui::Icon icone)
{
    platform::ui::messageBox(texto, icone);
    throw platform::SilentAbort();
}

// One statement in a short transaction of its own on the main attachment,
// tried again when another workstation's write on the row commits first.
template <typename F>
auto emTransacaoCurta(F&& corpo)
{
    return platform::db::inShortTransaction(shared::mainConnection().IBDezeridi, std::forward<F>(corpo));
}

// Models that show the confirmation window before printing: NF1 to NF18,
// NF20 to NF36, NF39 and OS1.
bool pedeConfirmacao(const QString& modelo)
{
    if (modelo == QLatin1String("OS1") || modelo == QLatin1String("NF39"))
        return true;
    if (!modelo.startsWith(QLatin1String("NF")))
        return false;
    bool ok = false;
    const int n = modelo.mid(2).toInt(&ok);
    return ok && n >= 1 && n <= 36 && n != 19 && QString::number(n) == modelo.mid(2);
}

// The layouts of the dispatch table: how many times each runs.
enum class Vezes { Nenhuma, CadaCopia, Uma, SemImpressao };

Vezes vezesDoModelo(const QString& m)
{
    static const QSet<QString> cadaCopia = {
        QStringLiteral("NF28"), QStringLiteral("NF29"), QStringLiteral("NF30"), QStringLiteral("NF31"),
        QStringLiteral("NF32"), QStringLiteral("NF33"), QStringLiteral("NF34"), QStringLiteral("NF35"),
        QStringLiteral("NF36"), QStringLiteral("NF39"), QStringLiteral("OS1"),  QStringLiteral("OS2"),
        QStringLiteral("OS3"),  QStringLiteral("RTA"),  QStringLiteral("OSE"),
        // the composites take the copies as their first report's printer copies
        QStringLiteral("PD1"), QStringLiteral("PD3"), QStringLiteral("OC1")};
    static const QSet<QString> uma = {
        QStringLiteral("OS4"),  QStringLiteral("OS5"),  QStringLiteral("CL1"), QStringLiteral("CL2"), QStringLiteral("PD2"),
        QStringLiteral("PD4"),  QStringLiteral("PD6"),  QStringLiteral("OR6"), QStringLiteral("OR1"), QStringLiteral("OR2"),
        QStringLiteral("OR3"),  QStringLiteral("OR4"),  QStringLiteral("OR5"), QStringLiteral("ORS1"), QStringLiteral("ORS2"),
        QStringLiteral("RM1"),  QStringLiteral("RM2"),  QStringLiteral("RM3"), QStringLiteral("RM4"), QStringLiteral("RM5"),
        QStringLiteral("RM6"),  QStringLiteral("CT1"),  QStringLiteral("OC2"), QStringLiteral("MC1"), QStringLiteral("RT1"),
        QStringLiteral("OCA1")};
    if (cadaCopia.contains(m))
        return Vezes::CadaCopia;
    if (uma.contains(m))
        return Vezes::Uma;
    if (m == QLatin1String("SEM"))
        return Vezes::SemImpressao;
    return Vezes::Nenhuma;
}

// The print's working state, shared by its steps.
struct Impressao {
    Impressao(TdmProdutos& d, ControleNFComercio& c, const ContextoImpressao& x, const TelaImpressao& t)
        : dm(d), controle(c), ctx(x), tela(t)
    {
    }
    TdmProdutos& dm;
    ControleNFComercio& controle;
    const ContextoImpressao& ctx;
    const TelaImpressao& tela;
    EstadoImpressao e;

    int id = 0, nat = 0, empresa = 0;
    bool blocoIniciado = false;  // steps 4 to 33 started
    bool numerar = false;
    bool nfse = false;           // the type's fiscal model is the NFS-e
    int idModeloTipo = 0;        // the type's print model
    bool reservou = false;
    bool perguntaAnterior = false;
    bool xml01 = false;
    bool prontoFiscal = false;   // an electronic document already printed: skip to the situation

    DataSet& nf() { return dm.IBQ_NF_Comercio; }
    int inteiro(const char* c) { return nf().fieldByName(QLatin1String(c)).asInteger(); }
    QString texto(const char* c) { return nf().fieldByName(QLatin1String(c)).asString(); }
    bool nulo(const char* c) { return nf().fieldByName(QLatin1String(c)).isNull(); }
    QString serie() { return texto("DS_SERIE_NF"); }
    int situacao() { return inteiro("ID_ST_NF"); }

    // The header in edit, changed, and saved as the record toolbar saves.
    void grava(const std::function<void(DataSet&)>& muda)
    {
        if (nf().state() != DataSetState::Edit && nf().state() != DataSetState::Insert)
            nf().edit();
        muda(nf());
        SalvaOperacao(dm);
    }

    void leIds()
    {
        id = inteiro("ID_NF_COMERCIO");
        nat = inteiro("ID_NAT_OPERACAO");
        empresa = inteiro("ID_EMPRESA");
    }

    QString duplicadoSql() const
    {
        return QStringLiteral(
            " SELECT mov_nf_comercio.nr_nota_fiscal  FROM mov_nf_comercio  INNER JOIN tab_nat_Operacao N on "
            "mov_nf_comercio.id_nat_operacao = N.id_nat_Operacao  LEFT JOIN fix_modelo_doc fm on N.id_modelo_doc = "
            "fm.id_modelo_doc  WHERE mov_nf_comercio.id_empresa = :empresa AND   mov_nf_comercio.ds_serie_nf = :serie "
            "AND   mov_nf_comercio.nr_nota_fiscal = :numero AND   mov_nf_comercio.id_nf_comercio <> :id AND "
            "trim(fm.cd_modelo_doc) = :modelo");
    }
    bool outroComNumero(int numero)
    {
        return exists(transacaoTelas(), duplicadoSql(),
                      {{"empresa", empresa}, {"serie", serie()}, {"numero", numero}, {"id", id}, {"modelo", e.modelodoc}});
    }
    Params chaveNumeracao()
    {
        return {{QStringLiteral("empresa"), empresa},
                {QStringLiteral("modelo"), idModeloTipo},
                {QStringLiteral("serie"), serie().trimmed()}};
    }

    // --- steps ---------------------------------------------------------------------------

    void inicio(const std::function<FimAcao()>& calcular)
    {
        if (tela.inicio)
            tela.inicio();
        controle.SalvaEdicoesPendentes();
        if (tela.ativaAbaPrincipal)
            tela.ativaAbaPrincipal();
        const int st = situacao();
        if ((st == 1 || st == 6) && calcular) {
            // Only a completed calculation is printed: a stop or an abort
            // ends here, before any number is taken.
            const FimAcao fim = calcular();
            if (fim == FimAcao::Abortada)
                throw platform::SilentAbort();
            if (fim == FimAcao::Parada)
                ParaAcao();
            if (nf().state() == DataSetState::Browse && !nf().isEmpty())
                nf().refreshRecord();
        }
        leIds();
        ValidaTipoMovFinanceiroDocumento(id);
    }

    void itens()
    {
        const Rows tipo = firstRow(transacaoTelas(),
                                   QStringLiteral("select ST_GERAR_TAREFA_ESTOQUE_ZERO, st_atualiza_estoque_armazenagem "
                                                  "from tab_nat_operacao where id_nat_operacao = :nat"),
                                   {{QStringLiteral("nat"), nat}});
        const bool tarefa = tipo[0].asString() == QLatin1String("S");
        const bool armazenagem = tipo[1].asString() == QLatin1String("S");
        const int st = situacao();
        const int tpMov = inteiro("ID_TP_MOV_ESTOQUE");
        const bool geraTarefa = (ctx.acao == AcaoImprimir::Imprimir || ctx.acao == AcaoImprimir::Arquivar) && tarefa
                                && (tpMov == 2 || tpMov == 4);
        auto& c = shared::mainConnection();
        Rows q = open(c.IBTransaction,
                      QStringLiteral("select mci.id_produto, mci.qt_produto, mci.vl_unitario, mci.vl_total, mci.no_item,"
                                     " cp.cd_produto from mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto ="
                                     " mci.id_produto) where id_nf_comercio = :id"),
                      {{"id", id}});
        q.query().fetchAll();
        platform::Decimal soma;
        for (q.query().first(); !q.eof(); q.next()) {
            const int produto = q[0].asInteger();
            if (armazenagem && st != 3 && st != 4 && ganchosImpressao().validaQtdeArmazenagem)
                ganchosImpressao().validaQtdeArmazenagem(id, st, produto, q[4].asInteger(), ctx.bImprimirDocAux);
            if (geraTarefa) {
                const platform::Decimal disponivel = ConsultaEstoqueProduto(0, produto, 4, c.IBDezeridi)
                                                     - RetornaSaidaPendenteProduto(produto, c.IBDezeridi);
                // This document took the stock from positive to nothing.
                if (disponivel <= platform::Decimal() && q[1].asDecimal() + disponivel > platform::Decimal())
                    CriaTarefaEstoqueZerado(ctx.codusuario, id, produto);
            }
            soma = soma + q[3].asDecimal();
        }
        e.iCopias = 0;
        somaItens = soma;
    }
    platform::Decimal somaItens;

    void confereTotal()
    {
        if (nf().fieldByName(QStringLiteral("VL_PRODUTOS")).asDecimal() != somaItens)
            aborta(QStringLiteral("O valor dos Produtos do documento não confere."), platform::ui::Icon::Warning);
        if (ctx.situacaoAnterior == 2) {
            CalculaRetencoesServico(id);
            if (tela.atualiza)
                tela.atualiza();
        }
    }

    void modelo()
    {
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral(" select tno.ST_IMPRIME_NOTA, fmd.cd_modelo_doc from tab_nat_operacao tno "
                                               "left join fix_modelo_doc fmd on (tno.id_modelo_doc = fmd.id_modelo_doc) "
                                               "where tno.id_nat_operacao = :nat"),
                                {{QStringLiteral("nat"), nat}});
        e.sLancarNF = l[0].asString();
        e.modelodoc = ctx.bShowImprimirDocAux ? ctx.modelodoc : l[1].asString().trimmed();
        if (ctx.bImprimirDocAux)
            return;
        const int fiscal = inteiro("ID_MODELO_DOC_FISCAL");
        auto& mon = monitorDocumentosFiscais();
        auto monitor = [](const std::function<bool(int)>& f, int empresa, const QString& nome) {
            // Registered by the program at start-up; while unset, the NF-e and NFS-e monitors say they are not available until the fiscal documents area registers them
            if (!f) {
                indisponivel(nome);
                return false;
            }
            return f(empresa);
        };
        if (fiscal == 55) {
            if (ctx.acao == AcaoImprimir::Imprimir
                && inteiro("ID_END_FATURAMENTO")
                       != RetornaIdEnderecoPessoa(inteiro("ID_DESTINATARIO_REMETENTE"), QStringLiteral("st_fatura")))
                aborta(QStringLiteral("Esta NF-e não pode ser gerada. A cidade para faturamento que consta neste documento "
                                      "está diferente da atual cidade para faturamento do cadastro do cliente. Para corrigir "
                                      "esta informação, altere a situação para ABERTO e clique no botão do raio que está ao "
                                      "lado da UF."),
                       platform::ui::Icon::Error);
            // Archiving issues nothing: the issuing settings (issuer mark,
            // control folder, time zone) are asked only of a print or a
            // reprint, so a supplier's NF-e is archived by a firm that
            // does not issue its own.
            if (ctx.acao != AcaoImprimir::Arquivar && ganchosImpressao().validarParametrosNFe
                && !ganchosImpressao().validarParametrosNFe(empresa))
                throw platform::SilentAbort();
            if (ctx.acao == AcaoImprimir::Imprimir) {
                if (!monitor(mon.IniciarMonitorDANFE, empresa, QStringLiteral("O monitor de NF-e")))
                    throw platform::SilentAbort();
            } else if (ctx.acao == AcaoImprimir::Reimprimir) {
                if (!monitor(mon.VerificarUniDANFE, empresa, QStringLiteral("O monitor de NF-e")))
                    throw platform::SilentAbort();
            }
        } else if (fiscal == 99) {
            if (nf().fieldByName(QStringLiteral("DT_EMISSAO")).asDate() < shared::hoje() && ctx.situacaoAnterior == 2)
                platform::ui::showError(QStringLiteral("Para NFS-e a data de emissão deve ser a data atual"));
            if (ctx.acao == AcaoImprimir::Imprimir
                && !monitor(mon.IniciarMonitorNFSe, empresa, QStringLiteral("O monitor de NFS-e")))
                throw platform::SilentAbort();
        }
    }

    void modelosDoTipo()
    {
        numerar = ctx.acao == AcaoImprimir::Imprimir && e.sLancarNF == QLatin1String("S") && !ctx.bImprimirDocAux;
        if (!numerar)
            return;
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral(" SELECT id_modelo_doc, id_modelo_doc_fiscal  FROM tab_nat_operacao  WHERE "
                                               "id_nat_operacao = :nat"),
                                {{QStringLiteral("nat"), nat}});
        idModeloTipo = l[0].asInteger();
        nfse = l[1].asInteger() == 99;
    }

    void numeraNFSe()
    {
        if (!numerar || !nfse)
            return;
        const bool nacional = ganchosImpressao().emissorNacionalNFSe && ganchosImpressao().emissorNacionalNFSe(empresa);
        grava([&](DataSet& ds) {
            if (ds.fieldByName(QStringLiteral("NR_NOTA_FISCAL")).asInteger() == 0)
                ds.setFieldValue(QStringLiteral("NR_NOTA_FISCAL"), id);
            if (!nacional)
                ds.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("RPS"));
        });
        e.numero = 0;
    }

    void reservaNumero()
    {
        if (!numerar || nfse)
            return;
        if (idModeloTipo == 0) {
            platform::ui::showWarning(QStringLiteral("Modelo de Documento não encontrado"));
            numerar = false;
            ParaAcao();
        }
        if (inteiro("NR_NOTA_FISCAL") != 0)
            return;  // "1.14"
        const QString semLinha = QStringLiteral("Este documento não pode ser impresso.\rInclua este tipo de documento na "
                                                "tabela de numeração de documentos.");
        const QString semNumero = QStringLiteral("Este documento não pode ser impresso.\rInforme o próximo número na tabela "
                                                 "de numeração de documentos.");
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select first 1 NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_EMPRESA = "
                                               ":empresa and ID_MODELO_DOC = :modelo and coalesce(trim(DS_SERIE_NF), '') = "
                                               ":serie order by ID_NUM_DOCUMENTO"),
                                chaveNumeracao());
        if (l.eof())
            aborta(semLinha, platform::ui::Icon::Error);
        if (l[0].asInteger() == 0)
            aborta(semNumero, platform::ui::Icon::Error);
        // The number the counter offers now: the checks and the question
        // below are about it. It is taken at "1.13", with the save.
        e.numero = l[0].asInteger();
        reservou = true;
    }

    // The offer's previous number. (A document already holding the number
    // is told of once the number is taken, in gravaNumero: the offer may go
    // to another workstation meanwhile.)
    void confereReservado()
    {
        if (!reservou)
            return;
        const bool anterior = exists(
            transacaoTelas(),
            QStringLiteral(" SELECT mov_nf_comercio.nr_nota_fiscal  FROM mov_nf_comercio  WHERE "
                           "mov_nf_comercio.id_empresa = :empresa AND   mov_nf_comercio.ds_serie_nf "
                           "= :serie AND   mov_nf_comercio.nr_nota_fiscal = :numero"),
            {{QStringLiteral("empresa"), empresa}, {QStringLiteral("serie"), serie()}, {QStringLiteral("numero"), e.numero - 1}});
        perguntaAnterior = !anterior && e.numero >= 2;
    }

    void perguntaNumeroAnterior()
    {
        if (!perguntaAnterior)
            return;
        const bool sim = platform::ui::messageBox(QStringLiteral("ATENÇÃO. Não foi encontrado o documento com o número "
                                                                 "anterior. Nº ")
                                                      + QString::number(e.numero - 1) + QStringLiteral(" desta operação.")
                                                      + QStringLiteral("\r") + QStringLiteral("Confirma a impressão do documento ?"),
                                                  platform::ui::Icon::Question, platform::ui::Yes | platform::ui::No,
                                                  platform::ui::defaultTitle(), platform::ui::No)
                         == platform::ui::Yes;
        if (!sim)
            throw platform::SilentAbort();  // nothing was taken
    }

    // The number is taken from the counter and written on the document in
    // one unit of work, as its last write: both are committed together or
    // neither is, so a refused save loses no number and two workstations
    // never share one, and the counter's row is held only for the commit.
    // Another workstation holding it is waited for (TomaProximoNumero); a
    // hold longer than the lock timeout ends the print with nothing written.
    // A document already holding the number taken is told of then.
    void gravaNumero()
    {
        if (!reservou)
            return;
        if (nf().state() != DataSetState::Edit && nf().state() != DataSetState::Insert)
            nf().edit();
        if (nf().fieldByName(QStringLiteral("NR_NOTA_FISCAL")).asInteger() != 0) {
            SalvaOperacao(dm);
            return;
        }
        SalvaOperacao(dm, [&](platform::db::Transaction& tr) {
            auto& banco = shared::mainConnection().IBDezeridi;
            Query numeracao(&banco, &tr);
            int numero = 0;
            try {
                numero = shell::TomaProximoNumero(numeracao, empresa, idModeloTipo, serie());
            } catch (const platform::db::DatabaseError& erro) {
                if (!erro.isLockConflict())
                    throw;
                aborta(QStringLiteral("A numeração de documentos ficou ocupada por outra estação por mais de %1 segundos. "
                                      "Nada foi gravado; imprima o documento novamente.")
                           .arg(banco.options().lockTimeout),
                       platform::ui::Icon::Warning);
            }
            if (numero == 0)
                aborta(QStringLiteral("Este documento não pode ser impresso.\rInforme o próximo número na tabela "
                                      "de numeração de documentos."),
                       platform::ui::Icon::Error);
            exec(tr, QStringLiteral("update mov_nf_comercio set nr_nota_fiscal = :numero where id_nf_comercio = :id"),
                 {{QStringLiteral("numero"), numero}, {QStringLiteral("id"), id}});
            e.numero = numero;
            nf().refreshRecord();
        });
        if (outroComNumero(e.numero))
            platform::ui::showWarning(QStringLiteral("Já existe um documento com esta numeração. Nº ")
                                      + QString::number(e.numero));
    }

    // A request refused before it was written leaves no number behind: the
    // number this print took goes back to the counter, with the key made of
    // it, unless another document took a later one meanwhile (the document
    // then keeps it, and prints with it next time).
    void devolveNumero()
    {
        if (!reservou || e.numero == 0)
            return;
        bool devolvido = false;
        auto& tr = shared::mainConnection().IBTransaction;
        try {
            Query q(&shared::mainConnection().IBDezeridi, &tr);
            q.setSql(QStringLiteral("update TAB_NUM_DOCUMENTO set NO_PROXIMO_NUM = :numero"
                                    " where ID_NUM_DOCUMENTO = (select first 1 ID_NUM_DOCUMENTO from TAB_NUM_DOCUMENTO"
                                    " where ID_EMPRESA = :empresa and ID_MODELO_DOC = :modelo"
                                    " and coalesce(trim(DS_SERIE_NF), '') = :serie order by ID_NUM_DOCUMENTO)"
                                    " and NO_PROXIMO_NUM = :seguinte"));
            q.setParam(QStringLiteral("numero"), e.numero);
            q.setParam(QStringLiteral("seguinte"), e.numero + 1);
            q.setParam(QStringLiteral("empresa"), empresa);
            q.setParam(QStringLiteral("modelo"), idModeloTipo);
            q.setParam(QStringLiteral("serie"), serie().trimmed());
            q.exec();
            devolvido = q.rowsAffected() > 0;
            if (devolvido) {
                exec(tr, QStringLiteral("update mov_nf_comercio set nr_nota_fiscal = null where id_nf_comercio = :id"
                                        " and nr_nota_fiscal = :numero"),
                     {{QStringLiteral("id"), id}, {QStringLiteral("numero"), e.numero}});
                exec(tr, QStringLiteral("update mov_nfe set cd_chave_acesso_nfe = null, no_cod_numerico_nfe = null"
                                        " where id_nf_comercio = :id and no_protocolo_nfe is null"),
                     {{QStringLiteral("id"), id}});
            }
            tr.commitWork();
        } catch (const platform::db::DatabaseError&) {
            tr.rollback();
            return;  // the document keeps the number
        }
        if (!devolvido)
            return;
        e.numero = 0;
        reservou = false;
        if (nf().state() == DataSetState::Browse)
            nf().refreshRecord();
    }

    void numeroExistente()
    {
        if (!numerar || nfse || reservou)
            return;
        const int nr = inteiro("NR_NOTA_FISCAL");
        e.numero = outroComNumero(nr) ? nr : 0;
    }

    void existeNumero()
    {
        if (!numerar)
            return;
        if (ExisteNumeroDocumento(id, empresa, serie(), inteiro("NR_NOTA_FISCAL"), e.modelodoc) == 1)
            aborta(QStringLiteral("Operação não realizada. Já existe um outro documento lançado com esta mesma Nossa Zodurad, "
                                  "Série, Número e Modelo de Impressão."),
                   platform::ui::Icon::Warning);
    }

    void semNumero()
    {
        if (numerar && inteiro("NR_NOTA_FISCAL") == 0 && e.numero == 0)
            aborta(QStringLiteral("Este documento não pode ser impresso.\rInclua este tipo de documento na tabela de "
                                  "numeração de documentos."),
                   platform::ui::Icon::Error);
    }

    int numeroDocumento()
    {
        const int nr = inteiro("NR_NOTA_FISCAL");
        return nr >= 1 ? nr : e.numero;
    }

    void renumeraParcelas()
    {
        if (numerar && ganchosImpressao().renumeraParcelas)
            ganchosImpressao().renumeraParcelas(id, QString::number(numeroDocumento()));
    }

    void copias()
    {
        e.iCopias = 0;
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral(" SELECT tab_nat_operacao.cd_interno, fix_modelo_doc.qt_copias  FROM "
                                               "tab_nat_operacao  LEFT JOIN fix_modelo_doc ON (fix_modelo_doc.id_modelo_doc "
                                               "= tab_nat_operacao.id_modelo_doc)  WHERE tab_nat_operacao.id_nat_operacao "
                                               "= :nat"),
                                {{QStringLiteral("nat"), nat}});
        if (!l[0].asString().trimmed().isEmpty())
            e.iCopias = l[1].asInteger();
        e.giCodNatOperacao = nat;
        if (ctx.acao == AcaoImprimir::Reimprimir)
            e.iCopias = 1;
        if (e.iCopias == 0)
            e.iCopias = 1;
        e.bImpressaoOk = false;
    }

    void confirmacao()
    {
        if (!pedeConfirmacao(e.modelodoc))
            return;
        const QString numero = QString::number(numeroDocumento());
        const auto& f = impressaoDocumentos().confirmaImpressao;
        const bool imprimir =
            f ? f(numero, serie(), e.modelodoc)
              : platform::ui::askYesNo(QStringLiteral("Confirma a impressão do documento Nº ") + numero
                                       + QStringLiteral(", Série ") + serie() + QStringLiteral(", Modelo ") + e.modelodoc
                                       + QStringLiteral(" ?"));
        if (!imprimir)
            throw platform::SilentAbort();  // the number stays taken
    }

    void nsu()
    {
        if (e.modelodoc != QLatin1String("NF18") || inteiro("NO_NSU") != 0)
            return;
        const int lido =
            scalarOr<int>(transacaoTelas(), QStringLiteral("select no_proximo_nsu from cad_pessoa where id_pessoa = :empresa"),
                          {{"empresa", empresa}}, 0);
        if (lido <= 0)
            return;
        if (nf().fieldByName(QStringLiteral("DT_EMISSAO")).asDate() != shared::hoje())
            aborta(QStringLiteral("Data de emissão deve ser igual a data de hoje !"), platform::ui::Icon::Warning);
        const int n = ReservaProximoNSU(empresa);
        if (n <= 0)
            return;
        auto usados = [&](int valor) {
            return scalarOr<int>(
                transacaoTelas(),
                QStringLiteral("select count(*) from mov_nf_comercio where id_empresa = :empresa and no_nsu = :nsu"),
                {{"empresa", empresa}, {"nsu", valor}}, 0);
        };
        QString recusa;
        if (usados(n) > 0)
            recusa = QStringLiteral("NSU já foi utilizado.");
        else if (usados(n + 1) > 0)
            recusa = QStringLiteral("O próximo NSU já foi utilizado.");
        else if (n > 1 && usados(n - 1) == 0)
            recusa = QStringLiteral("O NSU anterior não foi encontrado.");
        if (!recusa.isEmpty()) {
            DevolveNSU(empresa, n);
            aborta(recusa, platform::ui::Icon::Warning);
        }
        grava([&](DataSet& ds) { ds.setFieldValue(QStringLiteral("NO_NSU"), n); });
    }

    void horaImpressao()
    {
        if (nulo("HR_IMPRESSAO"))
            grava([](DataSet& ds) { ds.setFieldValue(QStringLiteral("HR_IMPRESSAO"), shared::agoraEmpresa()); });
    }

    // The document goes by its electronic request (NF-e, NFS-e, XML01),
    // whose own windows say what became of it.
    bool eletronico()
    {
        const int fiscal = inteiro("ID_MODELO_DOC_FISCAL");
        return fiscal == 55 || fiscal == 99 || e.modelodoc == QLatin1String("XML01");
    }

    void despacha()
    {
        const Vezes v = vezesDoModelo(e.modelodoc);
        if (v == Vezes::Nenhuma) {
            // XML01 and the NF models: nothing here
            if (!eletronico())
                semImpressao = e.modelodoc.isEmpty()
                                   ? QStringLiteral("o tipo de operação não tem modelo de impressão")
                                   : QStringLiteral("o modelo ") + e.modelodoc
                                         + QStringLiteral(" não tem impressão nesta versão do sistema");
            return;
        }
        // The order (ImprimePedidoPD1, ImprimePD1; ImprimePedidoPD3 with
        // QRCompositeReport10AddReports) and the purchase order
        // (ImprimeOrdemCompraOC1, ImprimeOC1) tell the composite layout which
        // pages it adds (QRCompositeReport1AddReports).
        if (e.modelodoc == QLatin1String("PD1") || e.modelodoc == QLatin1String("PD3"))
            e.sTipoDocumento = QStringLiteral("P");
        else if (e.modelodoc == QLatin1String("OC1"))
            e.sTipoDocumento = QStringLiteral("O");
        if (v == Vezes::SemImpressao) {
            e.bImpressaoOk = true;
            return;
        }
        const auto& f = impressaoDocumentos().imprimeLayout;
        // Registered by the program at start-up; while unset, the print layouts are reported not available until the printing area registers them
        if (!f) {
            semImpressao = QStringLiteral("a impressão do modelo ") + e.modelodoc
                           + QStringLiteral(" ainda não está disponível nesta versão do sistema");
            return;
        }
        // The layout decides whether it runs once per copy or prints the copies.
        e.bImpressaoOk = f(id, e.modelodoc, e.iCopias);
        if (!e.bImpressaoOk)
            semImpressao = QStringLiteral("a impressão do modelo ") + e.modelodoc + QStringLiteral(" não foi concluída");
    }
    QString semImpressao;  // why the layout did not print

    // What the print came to, with the number printed: the layouts'
    // documents only (the electronic ones have their own windows).
    void avisaResultado()
    {
        if (ctx.acao == AcaoImprimir::Arquivar) {
            // Archived under a type that makes no installments: no payable
            // or receivable holds its value, and the clerk is told.
            if (const QString aviso = AvisoArquivadoSemParcelas(id); e.bImpressaoOk && !aviso.isEmpty())
                platform::ui::showInfo(aviso);
            return;
        }
        if (eletronico())
            return;
        const int numero = numeroDocumento();
        const QString documento = numero > 0 ? QStringLiteral("Documento Nº ") + QString::number(numero)
                                                   + QStringLiteral(", série ") + serie().trimmed()
                                             : QStringLiteral("Documento");
        if (e.bImpressaoOk && e.modelodoc == QLatin1String("SEM"))
            platform::ui::showInfo(documento + QStringLiteral(" registrado como impresso (modelo sem impressão)."));
        else if (e.bImpressaoOk)
            platform::ui::showInfo(documento + QStringLiteral(" impresso."));
        else if (!semImpressao.isEmpty())
            platform::ui::showWarning(documento + QStringLiteral(" não foi impresso: ") + semImpressao + QLatin1Char('.'));
    }

    void xml()
    {
        if (e.modelodoc != QLatin1String("XML01"))
            return;
        e.bImpressaoOk = false;
        // The request in its local form is the document's XML file.
        solicitaNFe(true);
        xml01 = true;
    }

    bool solicitaNFe(bool xml)
    {
        const auto& f = impressaoDocumentos().geraSolicitacaoNFe;
        // Registered by the program at start-up; while unset, says the NF-e request is not available until the NF-e area registers it
        if (!f) {
            indisponivel(QStringLiteral("A geração da solicitação da NF-e"));
            return false;
        }
        return f(id, xml);
    }

    bool danfe()
    {
        const auto& f = impressaoDocumentos().imprimeDANFE;
        // Registered by the program at start-up; while unset, says the DANFE print is not available until the NF-e area registers it
        if (!f) {
            indisponivel(QStringLiteral("A impressão do DANFE"));
            return false;
        }
        return f(id);
    }

    void copiaNome()
    {
        if (impressaoDocumentos().copiaNomeDocumentoFiscal)
            impressaoDocumentos().copiaNomeDocumentoFiscal(id);
    }

    int tipoDocumentoModelo()
    {
        return scalarOr<int>(transacaoTelas(),
                             QStringLiteral("select id_tp_documento from fix_modelo_doc where id_modelo_doc = :m"),
                             {{"m", inteiro("ID_MODELO_DOC")}}, 0);
    }

    void nfe()
    {
        if (inteiro("ID_MODELO_DOC_FISCAL") != 55 || e.bImpressaoOk || inteiro("ID_MODELO_DOC") == 0)
            return;
        copiaNome();
        if (xml01 || tipoDocumentoModelo() != 4)
            return;
        const QString sql = QStringLiteral(" select first 1 mn.NO_PROTOCOLO_NFE, tot.cd_opcao_tabela, mn.cd_chave_acesso_nfe, "
                                           "mn.CD_ST_NFE, mn.ID_FORMA_EMISSAO_NFE from mov_nfe mn inner join tab_opcao_tabela "
                                           "tot on (tot.id_opcao_tabela = mn.id_forma_emissao_nfe) where mn.id_nf_comercio = "
                                           ":id order by mn.ID_NFE desc");
        const Rows l = firstRow(transacaoTelas(), sql, {{QStringLiteral("id"), id}});
        const QString protocolo = l[0].asString().trimmed();
        const QString forma = l[1].asString().trimmed();
        const QString chave = l[2].asString().trimmed();
        if (forma == QLatin1String("5") && !chave.isEmpty() && !protocolo.isEmpty()) {
            e.bImpressaoOk = danfe();
            prontoFiscal = true;
            return;
        }
        if (!protocolo.isEmpty()) {
            danfe();
            return;
        }
        if (l[3].asInteger() == 204) {
            const auto& f = impressaoDocumentos().geraConsultaSituacaoNFe;
            if (f)
                f(chave);
            else
                // Registered by the program at start-up; while unset, says the NF-e status query is not available until the NF-e area registers it
                indisponivel(QStringLiteral("A consulta da situação da NF-e"));
        } else {
            try {
                solicitaNFe(false);
            } catch (const platform::SilentAbort&) {
                devolveNumero();
                throw;
            }
        }
        e.bImprimirNfeAcionado = true;
        if (l[4].asInteger() != -261) {
            if (impressaoDocumentos().mostraDetalhesNFe)
                impressaoDocumentos().mostraDetalhesNFe(id);
        }
        const Rows depois = firstRow(transacaoTelas(), sql, {{QStringLiteral("id"), id}});
        if (depois[1].asString().trimmed() == QLatin1String("5"))
            danfe();
    }

    void nfseDocumento()
    {
        if (prontoFiscal || inteiro("ID_MODELO_DOC_FISCAL") != 99 || e.bImpressaoOk || inteiro("ID_MODELO_DOC") == 0)
            return;
        copiaNome();
        if (xml01 || tipoDocumentoModelo() != 6)
            return;
        auto& d = impressaoDocumentos();
        // The NFS-e records come with the NFS-e writer; until then every
        // document is one without a request.
        QString chave;
        bool numerada = false, loteRecebido = false;
        if (TabelaExiste(transacaoTelas(), QStringLiteral("MOV_NFSE"))) {
            const Rows l = firstRow(transacaoTelas(),
                                    QStringLiteral("select mn.cd_verificacao_nfse, mn.cd_chave_acesso_nfse, dh_recebto_lote,"
                                                   " nr_nota_fiscal from mov_nfse mn where mn.id_nf_comercio = :id"),
                                    {{"id", id}});
            chave = l[1].asString().trimmed();
            numerada = !l[3].isNull() && !l[3].asString().trimmed().isEmpty();
            loteRecebido = !l[2].isNull();
        }
        // Registered by the program at start-up; while unset, geraConsultaLoteNFSe and geraNFSe say they are not available until the NFS-e area registers them
        if (!chave.isEmpty() && numerada) {
            if (d.imprimeNFSe)
                e.bImpressaoOk = d.imprimeNFSe(id);
            else
                indisponivel(QStringLiteral("A impressão da NFS-e"));
            return;
        }
        if (!chave.isEmpty() && !loteRecebido) {
            if (d.geraConsultaLoteNFSe)
                d.geraConsultaLoteNFSe(chave);
            else
                indisponivel(QStringLiteral("A consulta do lote da NFS-e"));
        } else if (d.geraNFSe) {
            d.geraNFSe(id);
        } else {
            indisponivel(QStringLiteral("A geração da NFS-e"));
        }
        if (d.mostraDetalhesNFSe)
            d.mostraDetalhesNFSe(id);
        copiaNome();
    }

    void situacaoFinal()
    {
        const bool arquivar = ctx.acao == AcaoImprimir::Arquivar;
        if (arquivar)
            e.bImpressaoOk = true;
        if (!e.bImpressaoOk)
            return;
        if (!arquivar) {
            const int st = situacao();
            if (st != 3 && st != 4 && !ctx.bImprimirDocAux) {
                controle.StatusNF(3);
                if (tela.statusBotoes)
                    tela.statusBotoes(3);
            }
        } else {
            controle.StatusNF(5);
            if (tela.statusBotoes)
                tela.statusBotoes(5);
        }
        if (tela.desabilitaEdicaoLinhas)
            tela.desabilitaEdicaoLinhas();
    }

    void margem()
    {
        if (e.modelodoc != QLatin1String("OR1") && e.modelodoc != QLatin1String("OR2") && e.modelodoc != QLatin1String("OR3"))
            grava([](DataSet& ds) { ds.setFieldValue(QStringLiteral("CT_CUSTO_MARGEM"), QStringLiteral("N")); });
    }

    void fase()
    {
        const int st = situacao();
        if (ctx.situacaoAnterior == 3 || ctx.situacaoAnterior == 5 || (st != 3 && st != 5))
            return;
        auto& tr = shared::mainConnection().IBTransaction;
        QString faseNova;
        AtualizaFaseDocumento(-147, nat, id, faseNova, tr);
        tr.commitWork();
        e.sIdFaseProcessoNatOperacao = faseNova;
        if (!faseNova.isEmpty() && nf().state() == DataSetState::Browse)
            nf().refreshRecord();
    }

    void comissaoOrigem()
    {
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral(" select ST_GERA_COMIS_DOC_ORIGEM from tab_nat_operacao where "
                                               "id_nat_operacao = :nat"),
                                {{QStringLiteral("nat"), nat}});
        if (l[0].asString() != QLatin1String("S"))
            return;
        if (!texto("DS_NOSSO_PEDIDO").trimmed().isEmpty()) {
            if (ganchosImpressao().copiaComissaoDocOrigem)
                ganchosImpressao().copiaComissaoDocOrigem(id);
        } else {
            platform::ui::showWarning(QStringLiteral("Não foi informado o documento de origem para geração da comissão."));
        }
    }

    void auvo()
    {
        if (RetornaNatOperacaoSincronizarAuvo(nat) == QLatin1String("S") && RetornaTipoTarefaAuvoNatOperacao(nat) > 0
            && RetornaUsuarioTarefaAuvoNatOperacao(nat) > 0 && (nulo("CD_INTERNO_AUVO") || inteiro("CD_INTERNO_AUVO") == 0)
            && ganchosImpressao().limpaTarefaAuvo)
            ganchosImpressao().limpaTarefaAuvo(id);
    }

    void documentoOrigem()
    {
        if (situacao() != 3)
            return;
        const Rows l = firstRow(transacaoTelas(),
                                QStringLiteral("select ST_MOSTRAR_DOC_ORIGEM, ST_DUPLICAR_SEM_CONFIRMACAO from "
                                               "tab_nat_operacao where id_nat_operacao = :nat"),
                                {{QStringLiteral("nat"), nat}});
        if (l[0].asString() != QLatin1String("S"))
            return;
        if (l[1].asString() != QLatin1String("S"))
            platform::ui::showWarning(QStringLiteral("O sistema irá mostrar o documento original, conforme definido na "
                                                     "Natureza de Operação."));
        if (ganchosImpressao().mostraDocumentoOrigem)
            ganchosImpressao().mostraDocumentoOrigem(id);
    }
};

}  // namespace

ResultadoImpressao ImprimeDocumento(TdmProdutos& dm, ControleNFComercio& controle, const ContextoImpressao& ctx,
                                    const std::function<FimAcao()>& calcular, const TelaImpressao& tela)
{
    Impressao p(dm, controle, ctx, tela);
    p.e.modelodoc = ctx.modelodoc;
    auto& g = ganchosImpressao();
    AcaoEmPassos acao(QStringLiteral("Imprimir"));
    acao.passo(QStringLiteral("1.00"), [&] { p.inicio(calcular); })
        .passo(QStringLiteral("1.01"), [&] { ValidaBoletoContasPagar(p.id); })
        .passo(QStringLiteral("1.02"),
               [&] {
                   if (RetornaNatOperacaoSomarICMS(p.nat) == QLatin1String("S"))
                       ValidaVolumesImportacao(p.id);
               })
        .passo(QStringLiteral("1.03"),
               [&] {
                   // The auxiliary-model window starts the print again for the model chosen.
                   if (!ctx.bImprimirDocAux && !ctx.bShowImprimirDocAux && g.verificaModeloAuxiliar
                       && g.verificaModeloAuxiliar(p.id, p.nat))
                       ParaAcao();
               })
        .passo(QStringLiteral("1.04"),
               [&] {
                   p.blocoIniciado = true;
                   if (g.validaImpressaoDocumento)
                       g.validaImpressaoDocumento(p.id, ctx.bShowImprimirDocAux ? ctx.modelodoc : QString());
               })
        .passo(QStringLiteral("1.05"), [&] { p.itens(); })
        .passo(QStringLiteral("1.06"), [&] { p.confereTotal(); })
        .passo(QStringLiteral("1.07"), [&] { p.modelo(); })
        .passo(QStringLiteral("1.08"), [&] { p.modelosDoTipo(); })
        .passo(QStringLiteral("1.09"), [] {})
        .passo(QStringLiteral("1.15"), [&] { p.numeraNFSe(); })
        .passo(QStringLiteral("1.10"), [&] { p.reservaNumero(); })
        .passo(QStringLiteral("1.14"), [&] { p.numeroExistente(); })
        .passo(QStringLiteral("1.11"), [&] { p.confereReservado(); })
        .passo(QStringLiteral("1.12"), [&] { p.perguntaNumeroAnterior(); })
        .passo(QStringLiteral("1.13"), [&] { p.gravaNumero(); })
        .passo(QStringLiteral("1.16"), [&] { p.existeNumero(); })
        .passo(QStringLiteral("1.17"), [&] { p.semNumero(); })
        .passo(QStringLiteral("1.18"), [&] { p.renumeraParcelas(); })
        .passo(QStringLiteral("1.19"), [&] { p.copias(); })
        .passo(QStringLiteral("1.20"), [&] { p.confirmacao(); })
        .passo(QStringLiteral("1.21"), [&] { p.nsu(); })
        .passo(QStringLiteral("1.22"), [&] { p.horaImpressao(); })
        .passo(QStringLiteral("1.22.1"), [&] { p.despacha(); })
        .passo(QStringLiteral("1.23"), [&] { p.xml(); })
        .passo(QStringLiteral("1.24"), [&] { p.nfe(); })
        .passo(QStringLiteral("1.25"), [&] { p.nfseDocumento(); })
        .passo(QStringLiteral("1.26"), [&] { p.situacaoFinal(); })
        .passo(QStringLiteral("1.26.1"), [&] { p.avisaResultado(); })
        .passo(QStringLiteral("1.27"),
               [&] {
                   if (tela.habilitaBotoes)
                       tela.habilitaBotoes(ctx.abaPrincipalAtiva);
                   if (tela.configuraTelaNatureza)
                       tela.configuraTelaNatureza();
               })
        .passo(QStringLiteral("1.28"), [&] { p.margem(); })
        .passo(QStringLiteral("1.29"),
               [&] {
                   if (g.gravaLogImpressao)
                       g.gravaLogImpressao(p.id);
               })
        .passo(QStringLiteral("1.30"), [&] { p.fase(); })
        .passo(QStringLiteral("1.31"),
               [&] {
                   if (ctx.situacaoAnterior != 3 && g.defineCalculoComissaoDocumento)
                       g.defineCalculoComissaoDocumento(p.id);
               })
        .passo(QStringLiteral("1.32"),
               [&] {
                   if (tela.atualiza)
                       tela.atualiza();
               })
        .passo(QStringLiteral("1.33"), [&] { p.comissaoOrigem(); })
        .passo(QStringLiteral("1.35"), [&] { p.auvo(); })
        .passo(QStringLiteral("1.36"), [&] { p.documentoOrigem(); })
        .passo(QStringLiteral("1.37"),
               [&] {
                   if (!ctx.boletoHabilitado)
                       return;
                   if (impressaoDocumentos().imprimeBoletosPendentes)
                       impressaoDocumentos().imprimeBoletosPendentes(p.id);
                   else
                       // Registered by the program at start-up; while unset, says the bank slips print is not available until the banking area registers it
                       indisponivel(QStringLiteral("A impressão dos boletos pendentes"));
               })
        .aoFim([&](FimAcao) {
            // A header edit left by a refusal is not kept half-made.
            if (p.nf().state() == DataSetState::Edit)
                p.nf().cancel();
            if (p.blocoIniciado && ctx.abaPrincipalAtiva && tela.habilitaBotoes)
                tela.habilitaBotoes(true);
            if (tela.fim)
                tela.fim();
        });
    ResultadoImpressao r;
    r.acao = acao.executa();
    r.estado = p.e;
    return r;
}

int ExisteNumeroDocumento(int idNfComercio, int idEmpresa, const QString& serie, int numero, const QString& modelodoc)
{
    return exists(transacaoTelas(),
                  QStringLiteral("select first 1 1 from mov_nf_comercio mc inner join tab_nat_operacao n on "
                                 "(n.id_nat_operacao = mc.id_nat_operacao) inner join fix_modelo_doc fm on "
                                 "(fm.id_modelo_doc = n.id_modelo_doc) where mc.id_empresa = :empresa and "
                                 "mc.ds_serie_nf = :serie and mc.nr_nota_fiscal = :numero and mc.id_nf_comercio <> :id "
                                 "and trim(fm.cd_modelo_doc) = :modelo"),
                  {{QStringLiteral("empresa"), idEmpresa},
                   {QStringLiteral("serie"), serie},
                   {QStringLiteral("numero"), numero},
                   {QStringLiteral("id"), idNfComercio},
                   {QStringLiteral("modelo"), modelodoc.trimmed()}})
               ? 1
               : 0;
}

int ReservaProximoNSU(int idEmpresa)
{
    return emTransacaoCurta([&](Query& q) {
        return scalarOr<int>(*q.transaction(),
                             QStringLiteral("update cad_pessoa set no_proximo_nsu = no_proximo_nsu + 1 where id_pessoa = :empresa"
                                            " and no_proximo_nsu > 0 returning old.no_proximo_nsu"),
                             {{"empresa", idEmpresa}}, 0);
    });
}

bool DevolveNSU(int idEmpresa, int nsu)
{
    return emTransacaoCurta([&](Query& q) {
        return exec(*q.transaction(),
                    QStringLiteral("update cad_pessoa set no_proximo_nsu = :nsu where id_pessoa = :empresa"
                                   " and no_proximo_nsu = :seguinte"),
                    {{"nsu", nsu}, {"seguinte", nsu + 1}, {"empresa", idEmpresa}})
               > 0;
    });
}

}  // namespace commercial
