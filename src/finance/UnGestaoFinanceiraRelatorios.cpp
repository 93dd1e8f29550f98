#include "finance/UnGestaoFinanceiraRelatorios.h"

#include "finance/UnRecibo.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnExtenso.h"
#include "shared/UnNumeros.h"

#include <map>

namespace finance {

using platform::Decimal;
using platform::db::MemoryTable;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

int rgColuna(const MemoryTable& mt, const char* campo)
{
    const int c = mt.fieldIndex(QLatin1String(campo));
    if (c < 0)
        throw std::logic_error(std::string("the result has no field ") + campo);
    return c;
}

QVariant rgValor(const MemoryTable& mt, int linha, const char* campo) { return mt.valueAt(linha, rgColuna(mt, campo)); }
QString rgTexto(const MemoryTable& mt, int linha, const char* campo)
{
    const QVariant v = rgValor(mt, linha, campo);
    return v.isNull() || !v.isValid() ? QString() : v.toString().trimmed();
}
QDate rgData(const MemoryTable& mt, int linha, const char* campo) { return rgValor(mt, linha, campo).toDate(); }
Decimal rgDecimal(const MemoryTable& mt, int linha, const char* campo)
{
    const QVariant v = rgValor(mt, linha, campo);
    return v.isValid() && !v.isNull() ? v.value<Decimal>() : Decimal();
}
int rgInteiro(const MemoryTable& mt, int linha, const char* campo) { return rgValor(mt, linha, campo).toInt(); }

// A value as the check compares it: a null date counts as zero.
QVariant rgComparavel(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant(0);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? QVariant(v.toDate().toJulianDay()) : QVariant(0);
    return v;
}

QString rgDinheiro(const Decimal& v) { return shared::formatMasked(v, QStringLiteral("###,###,##0.00")); }
QString rgQtde(qint64 n) { return shared::formatMasked(Decimal::fromInt64(n), QStringLiteral("###,###,##0")); }

QString rgMascaraCnpjCpf(const QString& d)
{
    if (d.size() < 12) {
        const QString x = d.leftJustified(11, QLatin1Char(' '), true);
        return x.mid(0, 3) + QLatin1Char('.') + x.mid(3, 3) + QLatin1Char('.') + x.mid(6, 3) + QLatin1Char('-') + x.mid(9, 2);
    }
    const QString x = d.leftJustified(14, QLatin1Char(' '), true);
    return x.mid(0, 2) + QLatin1Char('.') + x.mid(2, 3) + QLatin1Char('.') + x.mid(5, 3) + QLatin1Char('/') + x.mid(8, 4)
           + QLatin1Char('-') + x.mid(12, 2);
}

ImpressaoReciboAgrupado& rgRecibo()
{
    static ImpressaoReciboAgrupado f;
    return f;
}
ImpressaoBorderoDocumentos& rgBordero()
{
    static ImpressaoBorderoDocumentos f;
    return f;
}
GeradorRemessaInstrucoes& rgRemessa()
{
    static GeradorRemessaInstrucoes f;
    return f;
}

RecusaBaixaLote rgRecusa(const QString& mensagem, bool erro = false) { return RecusaBaixaLote{mensagem, QString(), erro}; }

}  // namespace

// --- the grouped receipt ------------------------------------------------------------------------

bool VerificaMesmoValorCampo(const MemoryTable& mt, const QString& campo)
{
    const int c = mt.fieldIndex(campo);
    if (c < 0)
        throw std::logic_error("the result has no field " + campo.toStdString());
    if (mt.recordCount() == 0)
        return true;
    const QVariant primeiro = rgComparavel(mt.valueAt(0, c));
    for (int i = 1; i < mt.recordCount(); ++i)
        if (MemoryTable::compareValues(primeiro, rgComparavel(mt.valueAt(i, c))) != 0)
            return false;
    return true;
}

std::optional<QString> VerificaReciboAgrupado(const MemoryTable& mt)
{
    static const struct {
        const char* campo;
        const char* mensagem;
    } verificacoes[] = {
        {"id_empresa", "Todos os documentos do Recibo Agrupado devem ser da mesma Nossa Zodurad"},
        {"id_pessoa", "Todos os documentos do Recibo Agrupado devem ser do mesmo Credor / Devedor"},
        {"id_tp_mov_financ", "Todos os documentos do Recibo Agrupado devem ser do mesmo tipo de movimento financeiro"},
        {"dt_baixa", "Todos os documentos do Recibo Agrupado devem ter a mesma data de baixa"},
    };
    for (const auto& v : verificacoes)
        if (!VerificaMesmoValorCampo(mt, QLatin1String(v.campo)))
            return QString::fromUtf8(v.mensagem);
    return std::nullopt;
}

Decimal SomaValorBaixaDocumentos(const MemoryTable& mt)
{
    Decimal soma;
    for (int i = 0; i < mt.recordCount(); ++i)
        soma += rgDecimal(mt, i, "vlbaixa");
    return soma;
}

QString MontaTextoRecibo(Transaction& tr, int idPessoa, const Decimal& valor)
{
    const auto [nome, documento] = PessoaRecibo(tr, idPessoa);
    QString texto = QStringLiteral(" Recebemos de ") + nome;
    if (!documento.isEmpty())
        texto += (documento.size() < 12 ? QStringLiteral(", inscrita no CPF com o número ")
                                        : QStringLiteral(", inscrita no CNPJ com o número "))
                 + rgMascaraCnpjCpf(documento);
    return texto + QStringLiteral(", a importância de ") + ValorPorExtenso(valor)
           + QStringLiteral(" , referente aos documentos abaixo:");
}

EmissorRecibo LeEmissorRecibo(Transaction& tr, int idPessoa)
{
    // The person's first billing address and its main phone and fax, each
    // found through the person's own rows.
    Rows r = platform::db::open(
        tr, QStringLiteral("select p.nm_pessoa, p.no_cnpj_cpf, p.no_ie_rg, p.nm_web_site, e.nm_logradouro, e.ds_numero,"
                           " e.ds_complemento, e.nm_bairro, e.no_cep, c.nm_cidade, c.sg_estado,"
                           " (select first 1 f.no_fone from cad_contato_pessoa f where f.id_pessoa = p.id_pessoa"
                           "  and f.st_fone_principal = 'S' order by f.id_contato_pessoa),"
                           " (select first 1 f.no_fone from cad_contato_pessoa f where f.id_pessoa = p.id_pessoa"
                           "  and f.st_fax_principal = 'S' order by f.id_contato_pessoa),"
                           " (select first 1 f.nm_e_mail from cad_contato_pessoa f where f.id_pessoa = p.id_pessoa"
                           "  and f.st_fone_principal = 'S' order by f.id_contato_pessoa)"
                           " from cad_pessoa p"
                           " left join cad_end_pessoa e on e.id_end_pessoa = (select min(x.id_end_pessoa) from cad_end_pessoa x"
                           "  where x.id_pessoa = p.id_pessoa and x.st_fatura = 'S')"
                           " left join tab_cidade c on c.id_cidade = e.id_cidade"
                           " where p.id_pessoa = :p"),
        {{QStringLiteral("p"), idPessoa}});
    EmissorRecibo e;
    if (r.eof())
        return e;
    const auto t = [&r](int i) { return r[i].isNull() ? QString() : r[i].asString().trimmed(); };
    e.nome = t(0);
    e.cnpjCpf = t(1);
    e.ieRg = t(2);
    e.site = t(3);
    if (!t(4).isEmpty())
        e.endereco = t(4) + QStringLiteral(", n° ") + t(5) + QStringLiteral(" - ") + t(6) + QStringLiteral(" - ") + t(7);
    e.cep = t(8);
    e.cidade = t(9);
    e.cidadeEstado = e.cidade.isEmpty() ? QString() : e.cidade + QStringLiteral(" - ") + t(10);
    e.fone = t(11);
    e.fax = t(12);
    e.email = t(13);
    return e;
}

QString LinhaDataReciboAgrupado(const QString& cidade, const QDate& data)
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return cidade + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
           + QString::fromUtf8(meses[data.month() - 1]) + QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"))
           + QLatin1Char('.');
}

DadosReciboAgrupado MontaReciboAgrupado(Transaction& tr, const MemoryTable& mt, const QString& titulo, const QDate& hoje)
{
    DadosReciboAgrupado d;
    if (mt.recordCount() == 0)
        return d;
    const Decimal valor = SomaValorBaixaDocumentos(mt);
    d.titulo = titulo;
    d.valorPago = rgDinheiro(valor);
    const int tipo = rgInteiro(mt, 0, "id_tp_mov_financ");
    const int empresa = rgInteiro(mt, 0, "id_empresa");
    const int pessoa = rgInteiro(mt, 0, "id_pessoa");
    const bool firmaRecebe = tipo == 2 || tipo == 4 || tipo == 6;
    d.cabecalho = firmaRecebe;
    d.idPessoa = firmaRecebe ? empresa : pessoa;
    d.texto = MontaTextoRecibo(tr, firmaRecebe ? pessoa : empresa, valor);
    d.emissor = LeEmissorRecibo(tr, d.idPessoa);
    if (d.cabecalho)
        VerificaEmpresaRecibo(d.emissor.nome);
    const QDate baixa = rgData(mt, 0, "dt_baixa");
    d.localData = LinhaDataReciboAgrupado(d.emissor.cidade, baixa.isValid() ? baixa : hoje);
    for (int i = 0; i < mt.recordCount(); ++i)
        d.linhas.push_back({rgTexto(mt, i, "documento"), rgData(mt, i, "dtemissao"), rgData(mt, i, "vencimento"),
                            rgDecimal(mt, i, "vlbaixa"), rgTexto(mt, i, "ds_motivo_financ"), rgTexto(mt, i, "ds_tp_pagto"),
                            rgTexto(mt, i, "cd_edi_banco"), rgTexto(mt, i, "no_cheque")});
    return d;
}

void InstalaImpressaoReciboAgrupado(ImpressaoReciboAgrupado impressao) { rgRecibo() = std::move(impressao); }
void InstalaImpressaoBorderoDocumentos(ImpressaoBorderoDocumentos impressao) { rgBordero() = std::move(impressao); }
const ImpressaoReciboAgrupado& ImpressaoReciboAgrupadoInstalada() { return rgRecibo(); }
const ImpressaoBorderoDocumentos& ImpressaoBorderoDocumentosInstalada() { return rgBordero(); }

// --- the documents bordereau --------------------------------------------------------------------

TotaisBorderoDocumentos CalculaTotaisBordero(const MemoryTable& mt)
{
    TotaisBorderoDocumentos t;
    for (int i = 0; i < mt.recordCount(); ++i) {
        const int tipo = rgInteiro(mt, i, "id_tp_mov_financ");
        if (tipo < 1 || tipo > 6)
            continue;
        t.porTipo[size_t(tipo)] += rgDecimal(mt, i, "valor");
        ++t.qtde[size_t((tipo - 1) / 2)];
    }
    return t;
}

QString ResultadoBordero(const Decimal& recebimentos, const Decimal& pagamentos)
{
    const Decimal diferenca = recebimentos - pagamentos;
    return rgDinheiro(diferenca < Decimal() ? -diferenca : diferenca)
           + (pagamentos > recebimentos ? QStringLiteral(" (D)") : QStringLiteral(" (C)"));
}

DadosBorderoDocumentos MontaBorderoDocumentos(const MemoryTable& mt, const QString& titulo)
{
    DadosBorderoDocumentos d;
    d.titulo = titulo;
    for (int i = 0; i < mt.recordCount(); ++i)
        d.linhas.push_back({rgTexto(mt, i, "credordevedor"), rgTexto(mt, i, "documento"), rgTexto(mt, i, "SG_TP_MOV_FINANC"),
                            rgData(mt, i, "dtemissao"), rgData(mt, i, "vencimento"), rgDecimal(mt, i, "valor"),
                            rgTexto(mt, i, "ds_motivo_financ"), rgTexto(mt, i, "DS_HISTORICO")});
    const TotaisBorderoDocumentos t = CalculaTotaisBordero(mt);
    static const char* const siglas[3][2] = {{"REC =", "PAG ="}, {"RAC =", "PAC ="}, {"RSM =", "PSM ="}};
    for (size_t f = 0; f < 3; ++f) {
        const Decimal rec = t.porTipo[2 * f + 2], pag = t.porTipo[2 * f + 1];
        FaixaBorderoDocumentos& faixa = d.faixas[f];
        faixa.rotuloRec = QLatin1String(siglas[f][0]);
        faixa.rotuloPag = QLatin1String(siglas[f][1]);
        faixa.totalRec = rgDinheiro(rec);
        faixa.totalPag = rgDinheiro(pag);
        faixa.resultado = ResultadoBordero(rec, pag);
        faixa.qtde = rgQtde(t.qtde[f]);
        faixa.imprime = t.qtde[f] >= 1;
    }
    return d;
}

// --- the documents workbook ---------------------------------------------------------------------

const char* const kMascaraValorPlanilha = "#.##0,00;\\(#.##0,00\\)";

std::vector<LinhaResumoPlanilha> ResumoPlanilhaDocumentos(const TotaisGestao& t)
{
    std::vector<LinhaResumoPlanilha> r = {
        {QStringLiteral("Saldo Anterior"), t.saldoInicial},
        {QStringLiteral("Total de Pagamentos"), t.porTipo[1]},
        {QStringLiteral("Total de Recebimentos"), t.porTipo[2]},
        {QStringLiteral("Saldo Final"), t.saldoFinal},
    };
    static const char* const opcionais[] = {"Total de Pagamentos a Confirmar",   "Total de Recebimentos a Confirmar",
                                            "Total de Pagamentos Sem Movimento", "Total de Recebimentos Sem Movimento",
                                            "Total de Pagamentos Antecipado",    "Total de Recebimentos Antecipado"};
    for (int i = 0; i < 6; ++i)
        if (t.porTipo[size_t(i + 3)] > Decimal())
            r.push_back({QString::fromUtf8(opcionais[i]), t.porTipo[size_t(i + 3)]});
    return r;
}

void ExportaPlanilhaDocumentos(const QString& caminho, MemoryTable& mt, const std::vector<LinhaResumoPlanilha>& resumo)
{
    namespace wb = platform::workbook;
    enum class Tipo { Texto, Valor, Data };
    static const struct {
        const char* titulo;
        const char* campo;
        Tipo tipo;
    } colunas[] = {
        {"Credor / Devedor", "credordevedor", Tipo::Texto},
        {"Nº Doc", "documento", Tipo::Texto},
        {"Valor", "vlbaixa", Tipo::Valor},
        {"Tipo", "SG_TP_MOV_FINANC", Tipo::Texto},
        {"Emissão", "dtemissao", Tipo::Data},
        {"Vencimento", "vencimento", Tipo::Data},
        {"Baixa", "dt_baixa", Tipo::Data},
        {"Extrato", "DT_EXTRATO", Tipo::Data},
        {"Conta Corrente", "Conta", Tipo::Texto},
        {"Histórico", "DS_HISTORICO", Tipo::Texto},
        {"Nº Viagem", "NrViagem", Tipo::Texto},
        {"Nº Remessa Cob", "NO_EDI_ARQUIVO_COB", Tipo::Texto},
        {"Remessa Cob", "DT_EDI_REMESSA", Tipo::Data},
        {"Retorno Cob", "DT_EDI_RETORNO", Tipo::Data},
        {"Nº Referência", "NO_REFERENCIA", Tipo::Texto},
        {"Nº Ref. Original", "NO_REFERENCIA_ORIGINAL", Tipo::Texto},
        {"Grupo do Motivo", "NM_GRUPO_MOTIVO", Tipo::Texto},
        {"Classificação p/ DRE", "NM_GR_CONTABIL", Tipo::Texto},
        {"Forma de Pagto", "ds_tp_pagto", Tipo::Texto},
        {"Motivo Movimento", "ds_motivo_financ", Tipo::Texto},
    };
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat valor{wb::maskFormatCode(QString::fromUtf8(kMascaraValorPlanilha))};
    wb::Writer livro(caminho);
    wb::Sheet& movimentos = livro.addSheet(QStringLiteral("Movimentos"));
    int c = 0;
    for (const auto& col : colunas)
        movimentos.writeText(0, c++, QString::fromUtf8(col.titulo), negrito);
    for (int i = 0; i < mt.recordCount(); ++i) {
        c = 0;
        for (const auto& col : colunas) {
            switch (col.tipo) {
            case Tipo::Texto:
                movimentos.writeText(i + 1, c, rgTexto(mt, i, col.campo));
                break;
            case Tipo::Valor:
                movimentos.writeDecimal(i + 1, c, rgDecimal(mt, i, col.campo), valor);
                break;
            case Tipo::Data:
                if (const QDate d = rgData(mt, i, col.campo); d.isValid())
                    movimentos.writeDate(i + 1, c, d);
                break;
            }
            ++c;
        }
    }
    movimentos.fitColumns();
    wb::Sheet& resumos = livro.addSheet(QStringLiteral("Resumos"));
    int linha = 0;
    for (size_t i = 0; i < resumo.size(); ++i) {
        // One row left empty between the four fixed lines and the others.
        if (i == 4)
            ++linha;
        resumos.writeText(linha, 0, resumo[i].rotulo, negrito);
        resumos.writeDecimal(linha, 1, resumo[i].valor, valor);
        ++linha;
    }
    resumos.fitColumns();
    livro.close();
}

// --- attached documents -------------------------------------------------------------------------

QString CaminhoDocumentoFinanceiro(Transaction& tr, int idFinanceiro, int tipo)
{
    // The column comes from this fixed list.
    const char* coluna = tipo == 1 ? "DS_DOC_ANEXO" : tipo == 2 ? "DS_DOC_PAGAR_RECEBER" : tipo == 3 ? "DS_DOC_PAGO_RECEBIDO" : nullptr;
    if (!coluna || idFinanceiro == 0)
        return QString();
    return platform::db::scalarOr<QString>(
               tr, QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from mov_financeiro where id_financeiro = :id"),
               {{QStringLiteral("id"), idFinanceiro}}, QString())
        .trimmed();
}

// --- the collection-instruction remittance ------------------------------------------------------

QStringList AcoesRemessaInstrucoes()
{
    return {QStringLiteral("02 = Baixar o título"), QStringLiteral("06 = Alterar o vencimento"),
            QStringLiteral("09 = Ativar opção de protesto"), QStringLiteral("10 = Desativar opção de protesto"),
            QStringLiteral("18 = Sustar o protesto")};
}

std::optional<RecusaBaixaLote> ValidaRemessaInstrucoes(Transaction& tr, const QList<int>& ids)
{
    struct Doc {
        bool transferencia = false, remetido = false, parametros = false;
        int conta = 0, modelo = 0;
        QString banco;
    };
    std::map<int, Doc> porId;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, mo.ct_transferencia, mf.no_edi_arquivo_cob,"
                                                            " mf.id_conta, co.cd_banco, co.id_modelo_cob_banco, co.no_prox_remessa,"
                                                            " co.ds_diretorio_envio from mov_financeiro mf"
                                                            " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                                            " left join cad_conta co on co.id_conta = mf.id_conta"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            Doc d;
            d.transferencia = !r[1].isNull() && r[1].asString().trimmed() == QLatin1String("S");
            d.remetido = !r[2].isNull() && r[2].asInteger() != 0;
            d.conta = r[3].isNull() ? 0 : r[3].asInteger();
            d.banco = r[4].isNull() ? QString() : r[4].asString().trimmed();
            d.modelo = r[5].isNull() ? 0 : r[5].asInteger();
            d.parametros = !r[5].isNull() && !r[6].isNull() && !r[7].isNull();
            porId[r[0].asInteger()] = d;
        }
    bool primeiro = true;
    int conta = 0;
    for (int id : ids) {
        const auto i = porId.find(id);
        if (i == porId.end())
            continue;
        const Doc& d = i->second;
        if (primeiro)
            conta = d.conta;
        primeiro = false;
        if (d.transferencia)
            return rgRecusa(QStringLiteral("Não permite alterações em documentos de transferências financeiras"), true);
        if (!d.remetido)
            return rgRecusa(QStringLiteral("Marque apenas documentos que já foram remetidos ao Banco"));
        if (d.conta != conta)
            return rgRecusa(QStringLiteral("Marque os documentos de apenas uma Conta Corrente"));
        if (d.banco != QLatin1String("341"))
            return rgRecusa(QStringLiteral("Estas ações não estão disponíveis para este Banco"));
        if (!d.parametros)
            return rgRecusa(QStringLiteral("Estão faltando alguns parâmetros nesta conta corrente necessários para o envio da "
                                           "remessa ao Banco"));
        // Only the Itaú collection model writes instructions: any other
        // model is told here, before anything is written.
        if (d.modelo != 9)
            return rgRecusa(QStringLiteral("Estas ações não estão disponíveis para o modelo de cobrança desta Conta Corrente"));
    }
    if (primeiro)
        return rgRecusa(QString::fromUtf8(kMensagemEscopoVazio));
    return std::nullopt;
}

QString PerguntaRemessaInstrucoes(qint64 qtde, const Decimal& total)
{
    return QStringLiteral("Confirma a remessa de instruções de ") + rgQtde(qtde) + QStringLiteral(" registros com o valor total de R$ ")
           + rgDinheiro(total) + QLatin1Char('?');
}

void InstalaRemessaInstrucoes(GeradorRemessaInstrucoes gerador) { rgRemessa() = std::move(gerador); }
const GeradorRemessaInstrucoes& RemessaInstrucoesInstalada() { return rgRemessa(); }

}  // namespace finance
