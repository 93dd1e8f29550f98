#include "commercial/UnAgendaEntregas.h"
#include "shared/UnSituacaoDocumento.h"

#include "commercial/UnPesquisaOperacaoComercial.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <QDateTime>
#include <QLocale>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace commercial {

namespace {

platform::db::Database& bancoAgenda() { return shared::mainConnection().IBDezeridi; }

}  // namespace

QList<EntregaAgenda> LeAgendaEntregas(const FiltroAgendaEntregas& f, const QDate& hoje)
{
    Transaction tr(&bancoAgenda(), Transaction::EndAction::Rollback);
    const UsuarioPesquisa usuario = LeUsuarioPesquisa(tr, f.usuario);
    QString sql = QStringLiteral(
        "select nf.id_nf_comercio, nfi.id_nf_comercio_item, nf.dt_agendamento, nf.hr_agendamento, cli.nm_pesquisa, cep.nm_bairro,"
        " nfi.qt_produto, nfi.nm_produto, nf.tx_uso_interno, trv.nm_regiao_venda, cli.id_pessoa, nfi.id_produto,"
        " nfi.id_ordem_carregamento, tco.ds_classe_operacao"
        " from mov_nf_comercio_item nfi"
        " inner join mov_nf_comercio nf on (nf.id_nf_comercio = nfi.id_nf_comercio)"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = nf.id_nat_operacao)"
        " inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = nf.id_nat_operacao and tmp.id_usuario = :usuario)"
        " inner join cad_pessoa cli on (cli.id_pessoa = nf.id_destinatario_remetente)"
        " left join cad_end_pessoa cep on (cep.id_pessoa = cli.id_pessoa and cep.st_entrega = 'S')"
        " left join cad_produto cp on (cp.id_produto = nfi.id_produto)"
        " left join tab_regiao_venda trv on (trv.id_regiao_venda = cli.id_regiao_venda)"
        " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
        " where 1 = 1");
    Params p{{QStringLiteral("usuario"), f.usuario}};
    const auto igual = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.push_back({QLatin1String(nome), valor});
    };
    igual(f.empresa, "nf.id_empresa", "empresa");
    igual(f.regiao, "cli.id_regiao_venda", "regiao");
    igual(f.cidade, "cep.id_cidade", "cidade");
    igual(f.produto, "nfi.id_produto", "produto");
    igual(f.classe, "tno.id_classe_operacao", "classe");
    if (f.incluirHoje) {
        sql += QStringLiteral(" and (nf.id_tp_mov_estoque = 4 or (nf.id_tp_mov_estoque = 6 and nf.dh_duplicado >= :hoje))");
        p.push_back({QStringLiteral("hoje"), QDateTime(hoje, QTime(0, 0))});
    } else {
        sql += QStringLiteral(" and nf.id_tp_mov_estoque = 4");
    }
    igual(usuario.vendedorRestrito, "nf.id_vendedor", "vendedor");
    sql += QStringLiteral(" order by nf.dt_agendamento, nf.hr_agendamento, nf.id_nf_comercio, nfi.id_nf_comercio_item");

    QList<EntregaAgenda> out;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        EntregaAgenda e;
        e.idNfComercio = r[0].asInteger();
        e.idNfComercioItem = r[1].asInteger();
        if (!r[2].isNull() && r[2].asDate() > QDate(1899, 12, 30))
            e.data = r[2].asDate();
        if (!r[3].isNull() && r[3].asTime() != QTime(0, 0))
            e.hora = r[3].asTime().toString(QStringLiteral("hh:mm"));
        e.cliente = r[4].asString().trimmed();
        e.bairro = r[5].asString().trimmed();
        e.quantidade = r[6].isNull() ? Decimal() : r[6].asDecimal();
        e.produto = r[7].asString().trimmed();
        e.usoInterno = r[8].asString().left(500);
        e.regiao = r[9].asString().trimmed();
        e.idPessoa = r[10].asInteger();
        e.idProduto = r[11].isNull() ? 0 : r[11].asInteger();
        e.idOrdemCarregamento = r[12].isNull() ? 0 : r[12].asInteger();
        e.classe = r[13].asString().trimmed();
        out.append(e);
    }
    return out;
}

QString MascaraQuantidadeEntrega(const QString& mascaraSistema)
{
    const QString m = mascaraSistema.trimmed();
    return m.isEmpty() ? QStringLiteral("###,###,##0.000") : m;
}

int RetornaCasasDecimaisQtde(const QString& mascara)
{
    // Only the first section of a mask counts ("0.00;(0.00)").
    const QString m = mascara.trimmed().section(QLatin1Char(';'), 0, 0);
    const int ponto = int(m.indexOf(QLatin1Char('.')));
    return ponto < 0 ? 0 : int(m.size()) - ponto - 1;
}

Decimal TotalAgendaEntregas(const QList<EntregaAgenda>& linhas, const QString& mascaraQuantidade)
{
    Decimal total;
    for (const EntregaAgenda& e : linhas)
        total += e.quantidade;
    return TruncaCasasDecimais(total, RetornaCasasDecimaisQtde(mascaraQuantidade));
}

AvisosAlerta ContaAvisosAlerta(int idPessoa, int idProduto)
{
    Transaction tr(&bancoAgenda(), Transaction::EndAction::Rollback);
    const auto conta = [&tr](const char* coluna, int id) {
        if (id == 0)
            return 0;
        return platform::db::scalarOr<int>(
            tr, QStringLiteral("select count(*) from mov_ocorrencia where %1 = :id and ct_alerta = 'S'").arg(QLatin1String(coluna)),
            {{QStringLiteral("id"), id}}, 0);
    };
    return {conta("id_pessoa", idPessoa), conta("id_produto", idProduto)};
}

QString MensagemAvisosAlerta(int total)
{
    return QStringLiteral("Existem ") + platform::formatFloat(Decimal(total), QStringLiteral("###,##0"))
           + QStringLiteral(" Avisos de Alerta para este Cliente ou Produto que serão mostrados a seguir.");
}

void VerificaDocumentoAlteravel(int idNfComercio)
{
    Transaction tr(&bancoAgenda(), Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(tr,
                                          QStringLiteral("select nf.id_st_nf, tno.st_alterar_documento from mov_nf_comercio nf"
                                                         " left join tab_nat_operacao tno on (tno.id_nat_operacao = nf.id_nat_operacao)"
                                                         " where nf.id_nf_comercio = :id"),
                                          {{QStringLiteral("id"), idNfComercio}});
    if (!r.eof() && r[0].asInteger() == 3 && r[1].asString().trimmed() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("Este documento não pode ser alterado."));
}

void SalvaEdicaoAgenda(int idNfComercio, int idNfComercioItem, const QString& usoInterno, const std::optional<Decimal>& quantidade)
{
    Transaction tr(&bancoAgenda(), Transaction::EndAction::Rollback);
    shared::GravaSituacaoDocumento(tr, idNfComercio, 1);
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set tx_uso_interno = :texto where id_nf_comercio = :id"),
                       {{QStringLiteral("texto"), usoInterno}, {QStringLiteral("id"), idNfComercio}});
    if (quantidade) {
        const Rows r = platform::db::firstRow(
            tr, QStringLiteral("select vl_unitario from mov_nf_comercio_item where id_nf_comercio_item = :item"),
            {{QStringLiteral("item"), idNfComercioItem}});
        const Decimal unitario = r.eof() || r[0].isNull() ? Decimal() : r[0].asDecimal();
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio_item set qt_produto = :qtde, vl_total = :total"
                                          " where id_nf_comercio_item = :item"),
                           {{QStringLiteral("qtde"), platform::db::dec(*quantidade)},
                            {QStringLiteral("total"), platform::db::dec((unitario * *quantidade).rounded(2))},
                            {QStringLiteral("item"), idNfComercioItem}});
    }
    tr.commit();
}

QStringList TitulosAgendaEntregas()
{
    return {QStringLiteral("Marcado"),  QStringLiteral("Data"),    QStringLiteral("Hora"),
            QStringLiteral("Cliente"),  QStringLiteral("Região"),  QStringLiteral("Bairro"),
            QStringLiteral("Qtde"),     QStringLiteral("Produto"), QStringLiteral("Info. Uso Interno"),
            QStringLiteral("Nº OC"),    QStringLiteral("Motivo")};
}

QString TextoAgendaEntregas(const EntregaAgenda& e, int coluna, const QString& mascaraQuantidade)
{
    switch (coluna) {
    case 0: return e.marcado ? QStringLiteral("S") : QStringLiteral("N");
    case 1: return e.data.isValid() ? e.data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case 2: return e.hora;
    case 3: return e.cliente;
    case 4: return e.regiao;
    case 5: return e.bairro;
    case 6: return platform::formatFloat(e.quantidade, mascaraQuantidade.trimmed());
    case 7: return e.produto;
    case 8: return e.usoInterno;
    case 9: return e.idOrdemCarregamento == 0 ? QString() : platform::formatFloat(Decimal(e.idOrdemCarregamento), QStringLiteral("###,###,##0"));
    case 10: return e.classe;
    default: return {};
    }
}

platform::workbook::SheetPlan PlanilhaAgendaEntregas(const QList<EntregaAgenda>& linhas, const QString& mascaraQuantidade,
                                                     const std::function<void()>& passo)
{
    platform::workbook::SheetPlan s;
    platform::workbook::CellFormat titulo, quantidade;
    titulo.bold = true;
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade.trimmed());
    const QStringList titulos = TitulosAgendaEntregas();
    for (int c = 0; c < titulos.size(); ++c)
        s.text(1, c + 1, titulos[c], titulo);
    const int casas = RetornaCasasDecimaisQtde(mascaraQuantidade);
    int n = 2;
    for (const EntregaAgenda& e : linhas) {
        for (int c = 0; c < titulos.size(); ++c) {
            if (c == 6)
                s.number(n, c + 1, TruncaCasasDecimais(e.quantidade, casas), quantidade);
            else
                s.text(n, c + 1, TextoAgendaEntregas(e, c, mascaraQuantidade));
        }
        ++n;
        if (passo)
            passo();
    }
    return s;
}

}  // namespace commercial
