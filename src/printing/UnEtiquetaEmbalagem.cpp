#include "printing/UnEtiquetaEmbalagem.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDuplicataMatricial.h"
#include "commercial/UnTextosImpressao.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace printing {

using platform::db::Rows;

QString NumeroEtiquetaEmbalagem(qint64 numero)
{
    QString digitos = QString::number(std::max<qint64>(0, numero)).rightJustified(6, QLatin1Char('0'));
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return digitos;
}

QByteArray EtiquetasEmbalagemMatricial(const DadosEtiquetaEmbalagem& d, int quantidade, int margem,
                                       const CodigosEmbalagem& c)
{
    const auto pad = [](const QString& s, int n) { return CompletaEspacosDireitaTexto(s, n); };
    QString t = c.reset;
    const auto linha = [&](const QString& s) { t += s + QStringLiteral("\r\n"); };
    for (int i = 0; i < margem; ++i)
        linha(QString());
    for (int n = 0; n < quantidade; ++n) {
        linha(c.expandido + RemoveAcentos(pad(d.empresa, 29)));
        linha(c.negrito + QLatin1Char(' '));
        linha(pad(QStringLiteral("  PARA:"), 8) + RemoveAcentos(pad(d.destinatario, 29)));
        linha(pad(QStringLiteral("CIDADE:"), 8) + RemoveAcentos(pad(d.cidade, 30)));
        linha(QStringLiteral(" "));
        linha(pad(QStringLiteral("N.F.  :"), 8) + pad(d.numero, 10) + pad(QStringLiteral("Emissao:"), 9)
              + pad(d.emissao, 10));
        linha(pad(QStringLiteral("QUANT.:"), 8) + RemoveAcentos(pad(d.quantidade, 28)));
        linha(pad(QStringLiteral("REFER.:"), 8) + d.referencia.left(49));
        linha(pad(QStringLiteral("COR   :"), 8) + d.cor.left(49));
        linha(pad(QStringLiteral("VOLUME:"), 8) + RemoveAcentos(pad(d.volume, 40)));
        linha(c.desnegrito + QLatin1Char(' '));
        linha(QStringLiteral(" "));
        if (d.fragil) {
            linha(QString(18, QLatin1Char(' ')) + c.expandido + c.negrito + QStringLiteral(" F R A G I L "));
            linha(c.desexpandido + c.desnegrito + QLatin1Char(' '));
        } else {
            linha(QStringLiteral(" "));
            linha(QStringLiteral(" "));
        }
        for (int i = 0; i < 4; ++i)
            linha(QStringLiteral(" "));
    }
    return t.toLatin1();
}

QByteArray ArquivoMonitorArgox(const DadosEtiquetaEmbalagem& d, int quantidade)
{
    const auto texto = [](const QString& s, int n) { return CompletaEspacosDireitaTexto(RemoveAcentos(s), n); };
    QStringList l = {QStringLiteral("\x02L"), QStringLiteral("H17"), QStringLiteral("D11")};
    l << QStringLiteral("431100200600030") + texto(d.empresa, 50);
    l << QStringLiteral("431100200600060PARA:");
    l << QStringLiteral("431100201100060") + texto(d.destinatario, 40);
    l << QStringLiteral("431100200600100CIDADE:");
    l << QStringLiteral("431100201300100") + texto(d.cidade, 40);
    l << QStringLiteral("431100200600120N.F:");
    l << QStringLiteral("431100201000120") + d.numero;
    l << QStringLiteral("431100200600140EMISSAO:");
    l << QStringLiteral("431100201300140") + d.emissao;
    l << QStringLiteral("431100200600160QUANT.:");
    l << QStringLiteral("431100201250160") + texto(d.quantidade, 40);
    l << QStringLiteral("431100200600180REFER.:");
    l << QStringLiteral("431100201250180") + texto(d.referencia, 40);
    l << QStringLiteral("431100200600200COR:");
    l << QStringLiteral("431100201050200") + texto(d.cor, 40);
    l << QStringLiteral("431100200600220VOLUME:");
    l << QStringLiteral("431100201250220") + texto(d.volume, 40);
    if (d.fragil)
        l << QStringLiteral("461100202000270FRAGIL");
    l << QStringLiteral("Q") + QString::number(std::clamp(quantidade, 0, 9999)).rightJustified(4, QLatin1Char('0'));
    l << QStringLiteral("E");
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QString PastaMonitorArgox()
{
    // The folder the firm's parameters name for the label monitor (typed
    // with or without its closing separator); the file's name is fixed.
    QString pasta = LeParametro(QStringLiteral("NM_PASTA_LEITURA_ARGOX")).trimmed();
    while (pasta.size() > 1 && (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))))
        pasta.chop(1);
    return pasta;
}

QString GeraArquivoMonitorArgox(const DadosEtiquetaEmbalagem& d, int quantidade)
{
    const QString pasta = PastaMonitorArgox();
    if (pasta.isEmpty())
        return QStringLiteral("Informe a pasta para Monitoramento de Etiquetas Argox nas configurações gerais do sistema.");
    const QString arquivo = QDir(pasta).filePath(NomeArquivoMonitorArgox());
    QSaveFile f(arquivo);
    const QByteArray bytes = ArquivoMonitorArgox(d, quantidade);
    if (!QDir().mkpath(pasta) || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString());
    return QString();
}

ImpressaoEmbalagem LeImpressaoEmbalagem(int idNfComercio)
{
    ImpressaoEmbalagem p;
    const Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select fmd.nm_impressora, fmd.vl_margem_superior, fi.id_impressora, fi.cd_reset, "
                       "fi.cd_expandido, fi.cd_desexpandido, fi.cd_negrito, fi.cd_desnegrito, mc.nr_nota_fiscal, "
                       "mc.dt_emissao, emp.nm_pesquisa, cli.nm_pesquisa, mc.id_destinatario_remetente, tc.nm_cidade, "
                       "tc.sg_estado, mc.id_end_entrega from "
                       "mov_nf_comercio mc inner join tab_nat_operacao nat on (nat.id_nat_operacao = "
                       "mc.id_nat_operacao) left join fix_modelo_doc fmd on (fmd.id_modelo_doc = "
                       "nat.id_modelo_etiqueta_emb) left join fix_impressora fi on (fi.id_impressora = "
                       "fmd.id_impressora) left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) left join "
                       "cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente) left join cad_end_pessoa cep on "
                       "(cep.id_end_pessoa = mc.id_end_entrega) left join tab_cidade tc on (tc.id_cidade = "
                       "cep.id_cidade) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (r.eof()) {
        p.erro = QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento.");
        return p;
    }
    p.argox = r[2].asInteger() == 10;
    if (!p.argox && r[0].asString().trimmed().isEmpty()) {
        p.erro = QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento.");
        return p;
    }
    p.porta = commercial::NomePortaDuplicata(r[0].asString().trimmed());
    p.margem = std::max(0, r[1].asInteger());
    p.codigos = {ConverteCodigosImpressora(r[3].asString()), ConverteCodigosImpressora(r[4].asString()),
                 ConverteCodigosImpressora(r[5].asString()), ConverteCodigosImpressora(r[6].asString()),
                 ConverteCodigosImpressora(r[7].asString())};
    p.dados.numero = NumeroEtiquetaEmbalagem(r[8].asInteger());
    p.dados.emissao = r[9].isNull() ? QString() : r[9].asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    p.dados.empresa = r[10].asString();
    p.dados.destinatario = r[11].asString();
    // The monitor's label names the city of the document's delivery address.
    if (p.argox) {
        if (!r[13].isNull())
            p.dados.cidade = r[13].asString().trimmed() + QStringLiteral(" - ") + r[14].asString().trimmed();
        return p;
    }
    // The matrix label needs a delivery address of the client: the
    // document's own when it is one, else the client's first.
    const Rows end = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select first 1 tc.nm_cidade, tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc on "
                       "(tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :pessoa and cep.st_entrega = 'S' order "
                       "by iif(cep.id_end_pessoa = :entrega, 0, 1), cep.id_end_pessoa"),
        {{"pessoa", r[12].asInteger()}, {"entrega", r[15].isNull() ? 0 : r[15].asInteger()}});
    if (end.eof()) {
        p.erro = QStringLiteral("Informe o Endereço de Entrega do Cliente!");
        return p;
    }
    p.dados.cidade = end[0].asString() + QStringLiteral(" - ") + end[1].asString();
    return p;
}

}  // namespace printing
